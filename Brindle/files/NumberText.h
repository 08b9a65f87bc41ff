// Numbers in sentences, written as the language of the texts writes them.
#pragma once

#include <QLocale>
#include <QString>

// VALUE with PLACES decimals in the default locale's form ("11.6", "11,6"),
// without digit grouping ("1500.0"). The program makes the locale of the
// language its texts are in the default one (installTranslations). For
// sentences only: files, logs and JSON keep C's form.
inline QString decimalText(double value, int places)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', places);
}
