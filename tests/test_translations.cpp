// The translations are built into the program and picked as gettext picks
// a language.
#include "NumberText.h"
#include "SlotRecord.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Translations, AreBuiltIntoTheProgram)
{
    EXPECT_EQ(translatedLanguages(), (QStringList{"de", "es", "fr"}));
}

TEST(Translations, LanguageComesFirstThenTheLocaleVariables)
{
    // LANGUAGE is a list and wins over LC_ALL, LC_MESSAGES and LANG.
    ::setenv("LANGUAGE", "fr:de", 1);
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QStringList order = QLocale::system().uiLanguages();
    ASSERT_FALSE(order.isEmpty());
    EXPECT_TRUE(order.first().startsWith("fr")) << order.join(' ').toStdString();
    installTranslations();
}

// What a user of each language reads where a count, a decimal number or a
// date goes into a sentence: the plural form of that language (French takes
// the singular for 0 too), its decimal sign and its date form. A language
// Brindle has no translation for gets English, with English's plural forms
// rather than the sources' "(s)".
struct LanguageCase {
    const char* language;
    const char* none;      // "%n channel(s)" for 0
    const char* one;       // for 1
    const char* two;       // for 2
    const char* decimal;   // 11.6 with one decimal
    const char* recorded;  // a slot loaded on 19 Dec 2026 at 23:19 local time
};

class LanguageForms : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageForms, CountsNumbersAndDates)
{
    const LanguageCase& c = GetParam();
    ::setenv("LANGUAGE", c.language, 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    installTranslations();
    auto channels = [](int n) { return QCoreApplication::translate("PreparedText", "%n channel(s)", nullptr, n).toStdString(); };
    EXPECT_EQ(channels(0), c.none);
    EXPECT_EQ(channels(1), c.one);
    EXPECT_EQ(channels(2), c.two);
    EXPECT_EQ(decimalText(11.6, 1).toStdString(), c.decimal);
    EXPECT_EQ(decimalText(1500.25, 1).toStdString().find_first_of(",. \u00a0"), 4u) << "no digit grouping";

    SlotContent cleared;
    cleared.state = SlotContent::State::Empty;
    cleared.recorded = QDateTime(QDate(2026, 12, 19), QTime(23, 19)); // local time
    EXPECT_EQ(cleared.describe().toStdString(), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageForms,
    ::testing::Values(LanguageCase{"en", "0 channels", "1 channel", "2 channels", "11.6", "cleared, 19 Dec 2026 23:19"},
                      LanguageCase{"it", "0 channels", "1 channel", "2 channels", "11.6", "cleared, 19 Dec 2026 23:19"},
                      LanguageCase{"de", "0 Kanäle", "1 Kanal", "2 Kanäle", "11,6", "geleert, 19. Dez. 2026, 23:19"},
                      LanguageCase{"fr", "0 canal", "1 canal", "2 canaux", "11,6", "effacé, 19 déc. 2026 à 23:19"},
                      LanguageCase{"es", "0 canales", "1 canal", "2 canales", "11,6", "se vació, 19 dic 2026, 23:19"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.language); });
