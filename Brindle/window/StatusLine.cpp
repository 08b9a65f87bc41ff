#include "StatusLine.h"

#include <QHelpEvent>
#include <QPainter>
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
    QTextLayout layout(text(), font());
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

void StatusLine::paintEvent(QPaintEvent* event)
{
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    // Words that fit, broken anywhere when one alone is too wide; the last
    // line shown ends in "…" with what is left.
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    wrap(layout, area.width(), kLines);

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const int shown = layout.lineCount();
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        const QPointF at = area.topLeft() + line.position();
        if (i < shown - 1) {
            line.draw(&painter, area.topLeft());
            continue;
        }
        const QString rest = text().mid(line.textStart());
        const QString elided = fontMetrics().elidedText(rest, Qt::ElideRight, area.width());
        painter.drawText(QRectF(at, QSizeF(area.width(), line.height())), Qt::AlignLeading | Qt::AlignTop | Qt::TextSingleLine,
                         elided);
    }
}
