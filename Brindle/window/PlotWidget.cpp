#include "PlotWidget.h"

#include "NumberText.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Line widths in logical pixels: two device pixels at a scale of 2.
constexpr qreal kCurveWidth = 1.5;
constexpr qreal kFrameWidth = 1.0;

// The smallest of 1, 2 or 5 × 10^k that cuts `span` into at most `most` steps.
double niceStep(double span, int most)
{
    const double raw = span / most;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * decade >= raw * (1 - 1e-9))
            return m * decade;
    }
    return 10 * decade;
}

// Length of the line drawn before each legend label.
qreal legendSample(const QFontMetricsF& fm)
{
    return fm.height() * 1.5;
}

QList<double> ticksFrom(double first, double last, double step)
{
    QList<double> ticks;
    for (int i = 0; first + i * step <= last + step * 1e-9; ++i) {
        const double t = first + i * step;
        ticks.append(std::abs(t) < step * 1e-9 ? 0.0 : t);  // no "-0"
    }
    return ticks;
}

// Position of `v` along `axis`, 0 at min to 1 at max.
double fraction(const PlotWidget::Axis& axis, double v)
{
    if (axis.scale == PlotWidget::Axis::Scale::Log) {
        if (!(v > 0))
            return -1.0;
        return std::log(v / axis.min) / std::log(axis.max / axis.min);
    }
    return (v - axis.min) / (axis.max - axis.min);
}

} // namespace

PlotWidget::PlotWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PlotWidget::setAxes(Axis x, Axis y)
{
    m_x = std::move(x);
    m_y = std::move(y);
    describe();
    updateGeometry();
    update();
}

void PlotWidget::setCurves(QList<Curve> curves)
{
    m_curves = std::move(curves);
    describe();
    updateGeometry();  // the legend's width is part of the minimum size
    update();
}

void PlotWidget::describe()
{
    // What a screen reader says beside the accessible name the owner gives.
    QStringList labels;
    for (const Curve& c : m_curves)
        labels << c.label;
    setAccessibleDescription(tr("%1 from %2 to %3 against %4 from %5 to %6; curves: %7")
                                 .arg(m_y.title, tickLabel(m_y.min), tickLabel(m_y.max), m_x.title,
                                      tickLabel(m_x.min), tickLabel(m_x.max), labels.join(tr(", "))));
}

PlotWidget::Axis PlotWidget::timeAxisMs(double lengthMs)
{
    Axis a;
    a.max = lengthMs > 0 ? lengthMs : 1.0;
    a.ticks = ticksFrom(0.0, a.max, niceStep(a.max, 6));
    a.title = tr("Time (ms)");
    return a;
}

PlotWidget::Axis PlotWidget::amplitudeAxis(double peak)
{
    Axis a;
    double limit = 1.0;
    double step = 0.5;
    if (peak > 0) {
        step = niceStep(peak, 2);
        limit = std::ceil(peak / step * (1 - 1e-9)) * step;
    }
    a.min = -limit;
    a.max = limit;
    a.ticks = ticksFrom(-limit, limit, step);
    a.title = tr("Amplitude (FS)");
    return a;
}

PlotWidget::Axis PlotWidget::frequencyAxisHz()
{
    Axis a;
    a.scale = Axis::Scale::Log;
    a.min = 20;
    a.max = 20000;
    a.ticks = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    a.title = tr("Frequency (Hz)");
    return a;
}

PlotWidget::Axis PlotWidget::levelAxisDb(double highestDb)
{
    constexpr double kSpan = 60;
    Axis a;
    a.max = std::isfinite(highestDb) ? std::ceil(highestDb / 10) * 10 : 0.0;
    a.min = a.max - kSpan;
    a.ticks = ticksFrom(a.min, a.max, 10);
    a.title = tr("Level (dB)");
    return a;
}

QString PlotWidget::tickLabel(double value)
{
    if (std::abs(value) >= 1000)
        return numberText(value / 1000, 'g', 4) + QLatin1Char('k');
    return numberText(value, 'g', 4);
}

QSize PlotWidget::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.averageCharWidth() * 52, fm.height() * 14).expandedTo(minimumSizeHint());
}

QSize PlotWidget::minimumSizeHint() const
{
    // Small enough to share a row, never so small that the legend or the
    // turned y title is cut.
    const QFontMetricsF fm(font());
    const Margins m = margins(fm);
    const qreal areaWidth = std::max({fm.averageCharWidth() * 20, m.legendWidth, fm.horizontalAdvance(m_x.title)});
    const qreal areaHeight = std::max(fm.height() * 6, fm.horizontalAdvance(m_y.title) + 2 * m.gap);
    return {int(std::ceil(m.left + areaWidth + m.right)), int(std::ceil(m.top + areaHeight + m.bottom))};
}

PlotWidget::Margins PlotWidget::margins(const QFontMetricsF& fm) const
{
    // The y tick labels and the turned y title on the left, the x tick
    // labels and the x title below, the legend on top.
    Margins m{};
    m.gap = fm.height() * 0.4;
    qreal yLabelWidth = 0;
    for (double t : m_y.ticks)
        yLabelWidth = std::max(yLabelWidth, fm.horizontalAdvance(tickLabel(t)));
    const qreal lastXLabel = m_x.ticks.isEmpty() ? 0 : fm.horizontalAdvance(tickLabel(m_x.ticks.last()));
    m.left = fm.height() + m.gap + yLabelWidth + m.gap;
    m.right = std::max(m.gap, lastXLabel / 2 + 1);
    m.top = fm.height() + m.gap * 2;
    m.bottom = m.gap + fm.height() + m.gap + fm.height() + m.gap / 2;
    for (const Curve& c : m_curves)
        m.legendWidth += fm.horizontalAdvance(c.label) + 1 + m.gap / 2 + legendSample(fm) + m.gap * 2;
    m.legendWidth = std::max<qreal>(0, m.legendWidth - m.gap * 2);
    return m;
}

void PlotWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void PlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(font());
    const QPalette& pal = palette();
    const Margins m = margins(fm);
    const qreal gap = m.gap;
    qreal yLabelWidth = 0;
    for (double t : m_y.ticks)
        yLabelWidth = std::max(yLabelWidth, fm.horizontalAdvance(tickLabel(t)));
    const QRectF area = QRectF(rect()).adjusted(m.left, m.top, -m.right, -m.bottom);
    if (area.width() < 10 || area.height() < 10)
        return;

    auto xAt = [&](double v) { return area.left() + fraction(m_x, v) * area.width(); };
    auto yAt = [&](double v) { return area.bottom() - fraction(m_y, v) * area.height(); };

    painter.fillRect(area, pal.color(QPalette::Base));

    // Grid and tick labels.
    QColor grid = pal.color(QPalette::Text);
    grid.setAlphaF(0.15);
    painter.setFont(font());
    // A label that would touch the one before it is left out (the grid line
    // stays); the last one always shows, so the axis says where it ends.
    qreal lastLabelRight = -1e9;
    for (int i = 0; i < m_x.ticks.size(); ++i) {
        const double t = m_x.ticks[i];
        const qreal x = xAt(t);
        painter.setPen(QPen(grid, kFrameWidth));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(pal.color(QPalette::WindowText));
        const QString label = tickLabel(t);
        const qreal w = fm.horizontalAdvance(label);
        const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
        const bool last = i == m_x.ticks.size() - 1;
        if (!last && x + w / 2 + space > xAt(m_x.ticks.last()) - fm.horizontalAdvance(tickLabel(m_x.ticks.last())) / 2)
            continue; // would run into the last label
        if (x - w / 2 < lastLabelRight + space)
            continue;
        painter.drawText(QRectF(x - w / 2 - 1, area.bottom() + gap / 2, w + 2, fm.height()), Qt::AlignCenter, label);
        lastLabelRight = x + w / 2;
    }
    for (double t : m_y.ticks) {
        const qreal y = yAt(t);
        painter.setPen(QPen(grid, kFrameWidth));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawText(QRectF(area.left() - gap - yLabelWidth, y - fm.height() / 2, yLabelWidth, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, tickLabel(t));
    }

    // Axis titles: x centred below the tick labels, y turned along the left edge.
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(QRectF(area.left(), area.bottom() + gap + fm.height() + gap / 2, area.width(), fm.height()),
                     Qt::AlignHCenter | Qt::AlignTop, m_x.title);
    painter.save();
    painter.translate(0, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, 0, area.height(), fm.height()), Qt::AlignCenter,
                     fm.elidedText(m_y.title, Qt::ElideRight, area.height()));
    painter.restore();

    // Curves, clipped to the area; values far outside it are held just
    // beyond its edges so the path stays short.
    painter.save();
    painter.setClipRect(area);
    const double ySpan = m_y.max - m_y.min;
    for (const Curve& c : m_curves) {
        QPainterPath path;
        bool started = false;
        for (const QPointF& p : c.points) {
            const double fx = fraction(m_x, p.x());
            if (fx < -0.01 || fx > 1.01)
                continue;
            const double y = std::clamp(p.y(), m_y.min - ySpan * 0.05, m_y.max + ySpan * 0.05);
            const QPointF at(xAt(p.x()), yAt(y));
            if (started) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                started = true;
            }
        }
        QPen pen(c.color, kCurveWidth, c.style);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(path);
    }
    painter.restore();

    painter.setPen(QPen(pal.color(QPalette::Mid), kFrameWidth));
    painter.drawRect(area);

    // Legend, right-aligned above the area (left-aligned when it is wider):
    // a short line, then the label.
    const qreal sample = legendSample(fm);
    qreal x = std::max(area.right(), area.left() + m.legendWidth);
    const qreal legendY = gap / 2;
    for (auto it = m_curves.crbegin(); it != m_curves.crend(); ++it) {
        const qreal w = fm.horizontalAdvance(it->label) + 1;
        x -= w;
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawText(QRectF(x, legendY, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, it->label);
        x -= gap / 2 + sample;
        QPen pen(it->color, kCurveWidth * 1.5, it->style);
        painter.setPen(pen);
        painter.drawLine(QPointF(x, legendY + fm.height() / 2), QPointF(x + sample, legendY + fm.height() / 2));
        x -= gap * 2;
    }
}
