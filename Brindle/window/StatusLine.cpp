#include "StatusLine.h"

#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QToolTip>

namespace {

// Lays `text` out in lines of `width`, at most `maxLines` of them (-1 for
// all); returns how many it needs, and whether one is wider than `width`.
struct Wrapped {
    int lines = 0;
    bool overflows = false;
};

Wrapped wrap(QTextLayout& layout, qreal width, int maxLines)
{
    Wrapped wrapped;
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        wrapped.overflows = wrapped.overflows || line.naturalTextWidth() > width + 0.5;
        if (++wrapped.lines == maxLines)
            break;
    }
    layout.endLayout();
    return wrapped;
}

// The text as it is laid out: a range of slots ("29–36") stays on one line,
// where a line could otherwise break after its dash.
QString laidOut(const QString& text)
{
    static const QRegularExpression range(QStringLiteral("(\\d)\u2013(?=\\d)"));
    QString out = text;
    return out.replace(range, QStringLiteral("\\1\u2013\u2060"));
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    // The column decides the width, the line count the height.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
    // From the top, as a cut text is drawn.
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
}

int StatusLine::linesHeight() const
{
    const QMargins margins = contentsMargins();
    return kLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin();
}

QSize StatusLine::sizeHint() const
{
    return {0, linesHeight()};
}

QSize StatusLine::minimumSizeHint() const
{
    return sizeHint();
}

bool StatusLine::isCut() const
{
    QTextLayout layout(laidOut(text()), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const Wrapped wrapped = wrap(layout, contentsRect().width() - 2 * margin(), -1);
    return wrapped.lines > kLines || wrapped.overflows;
}

bool StatusLine::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // Only a cut text has a tooltip: the whole of it.
        const auto* help = static_cast<QHelpEvent*>(event);
        if (isCut())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry(); // a warning's bold face may need other line heights
    return QLabel::event(event);
}

void StatusLine::paintEvent(QPaintEvent*)
{
    // Laid out here rather than by QLabel, so that a range of slots keeps
    // together. A cut text breaks anywhere when one word alone is too wide,
    // and its last line shown ends in "…" with what is left.
    const bool cut = isCut();
    const QString shown = laidOut(text());
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setWrapMode(cut ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    wrap(layout, area.width(), kLines);

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const int lines = layout.lineCount();
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (!cut || i < lines - 1) {
            line.draw(&painter, area.topLeft());
            continue;
        }
        const QPointF at = area.topLeft() + line.position();
        const QString rest = shown.mid(line.textStart());
        const QString elided = fontMetrics().elidedText(rest, Qt::ElideRight, area.width());
        painter.drawText(QRectF(at, QSizeF(area.width(), line.height())), Qt::AlignLeading | Qt::AlignTop | Qt::TextSingleLine,
                         elided);
    }
}
