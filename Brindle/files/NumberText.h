// Numbers in sentences, written as the language of the texts writes them.
#pragma once

#include <QLocale>
#include <QString>

// VALUE in the default locale's form, as QString::number's FORMAT and
// PRECISION would write it in C's ("0.5", "0,5"), without digit grouping.
// The program makes the locale of the language its texts are in the default
// one (installTranslations). For sentences and labels only: files, logs and
// JSON keep C's form.
inline QString numberText(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

// VALUE with PLACES decimals ("11.6", "11,6"; "1500.0", never "1,500.0").
inline QString decimalText(double value, int places)
{
    return numberText(value, 'f', places);
}
