/*
 * Works on a copy, one UTF-16 unit at a time, so the result is exactly as long as the input.
 */
#include "ShownText.h"

namespace brindle::core {

QString shownText(QStringView text)
{
    QString shown = text.toString();
    for (QChar& c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            c = u'?';
    }
    return shown;
}

} // namespace brindle::core
