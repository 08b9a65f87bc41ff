// The translations are built into the program and picked as gettext picks
// a language.
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>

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
