#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations among the resources.
const QString kResourceFolder = QStringLiteral(":/i18n");

// Loads NAME for the user's language from FOLDER; null when it has none.
QTranslator* loadForUser(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The locale overload walks QLocale::uiLanguages(): LANGUAGE, then the
    // LC_ variables and LANG, as gettext does.
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
        return translator;
    delete translator;
    return nullptr;
}

bool isEnglish(const QTranslator& translator)
{
    return QLocale(translator.language()).language() == QLocale::English;
}

} // namespace

void installTranslations()
{
    if (QTranslator* qt = loadForUser(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // English's plural forms: the sources write "%n file(s)", and the English
    // file says "1 file" and "2 files". It sits beneath the user's language,
    // which is looked up first.
    auto* english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral("brindle_en"), kResourceFolder))
        QCoreApplication::installTranslator(english);
    QTranslator* own = loadForUser(QStringLiteral("brindle"), kResourceFolder);
    if (own && isEnglish(*own)) { // the English file is in already
        delete own;
        own = nullptr;
    }
    if (own)
        QCoreApplication::installTranslator(own);
    // Numbers and dates follow the language the texts are in, so a German
    // sentence says "11,6 ms" even where LANG names another country.
    QLocale::setDefault(own ? QLocale(own->language()) : QLocale(QLocale::English));
}

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kResourceFolder).entryList({QStringLiteral("brindle_*.qm")}, QDir::Files, QDir::Name)) {
        const QString language = file.mid(8, file.size() - 8 - 3);
        if (language != QLatin1String("en")) // the sources are English; its file holds only plural forms
            languages << language;
    }
    return languages;
}
