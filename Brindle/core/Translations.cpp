#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations among the resources.
const QString kResourceFolder = QStringLiteral(":/i18n");

void installOne(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The locale overload walks QLocale::uiLanguages(): LANGUAGE, then the
    // LC_ variables and LANG, as gettext does.
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations()
{
    installOne(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installOne(QStringLiteral("brindle"), kResourceFolder);
}

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kResourceFolder).entryList({QStringLiteral("brindle_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}
