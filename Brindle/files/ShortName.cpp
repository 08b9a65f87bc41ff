#include "ShortName.h"

#include <QList>

#include <algorithm>

namespace brindle::files {

namespace {

bool isPrintableAscii(char32_t c)
{
    return c >= 0x20 && c <= 0x7E;
}

QString trimmedSpaces(QString text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

// Every character of `text` in ASCII, control characters kept as '_'.
QString asciiOf(QStringView text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        // ASCII decomposes to itself and holds no marks.
        QString ascii = text.toString();
        for (QChar& c : ascii) {
            if (!isPrintableAscii(c.unicode()))
                c = u'_';
        }
        return ascii;
    }
    // Decomposed, "ö" is "o" and a combining mark, and the mark is dropped.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString ascii;
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        ascii += isPrintableAscii(c) ? QChar(static_cast<char16_t>(c)) : QChar(u'_');
    }
    return ascii;
}

} // namespace

QString shortName(QStringView text, bool upperCase)
{
    const QString ascii = asciiOf(text);
    QString name = trimmedSpaces(trimmedSpaces(ascii).left(kShortNameBytes));
    if (upperCase) {
        for (QChar& c : name)
            c = c.toUpper(); // ASCII in, ASCII out: one character stays one
    }
    return name;
}

bool isShortName(QStringView name, bool upperCase)
{
    return !name.isEmpty() && shortName(name, upperCase) == name;
}

QString shortNameFromPath(QStringView path, QStringView extension, bool upperCase)
{
    QStringView fileName = path;
    if (const qsizetype slash = fileName.lastIndexOf(u'/'); slash >= 0)
        fileName = fileName.sliced(slash + 1);
    if (const qsizetype ext = fileName.lastIndexOf(extension, -1, Qt::CaseInsensitive); ext >= 0)
        fileName = fileName.first(ext);
    return shortName(fileName, upperCase);
}

} // namespace brindle::files
