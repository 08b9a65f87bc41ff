#include "StripedProgressBar.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Geometry in multiples of the bar's height, so the bar keeps its proportions
// with any font and scale factor.
constexpr qreal kCornerRadius = 0.25;
constexpr qreal kStripePeriod = 1.0;   // distance from one stripe to the next
constexpr qreal kStripeWidth = 0.5;
constexpr qreal kDriftPerSecond = 1.5; // stripe periods per second
}

StripedProgressBar::StripedProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setRange(0, kSteps);
    QProgressBar::setValue(0);
    setTextVisible(false); // the loading window shows the percentage under the bar
    m_frameTimer.setInterval(kFrameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, &StripedProgressBar::advanceStripes);
}

void StripedProgressBar::setValue(double value)
{
    // Written so that NaN fails the test as well.
    if (!(value >= 0.0 && value <= 1.0))
        return;
    if (value == m_value)
        return;
    m_value = value;
    QProgressBar::setValue(qRound(value * kSteps));
    update();
}

QSize StripedProgressBar::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.averageCharWidth() * 48, qRound(fm.height() * 1.5)};
}

QSize StripedProgressBar::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.averageCharWidth() * 10, qRound(fm.height() * 1.5)};
}

void StripedProgressBar::showEvent(QShowEvent* event)
{
    QProgressBar::showEvent(event);
    if (!m_clock.isValid())
        m_clock.start();
    m_frameTimer.start();
}

void StripedProgressBar::hideEvent(QHideEvent* event)
{
    m_frameTimer.stop();
    QProgressBar::hideEvent(event);
}

void StripedProgressBar::advanceStripes()
{
    // An empty bar has no stripes to move.
    if (m_value > 0.0)
        update();
}

void StripedProgressBar::paintEvent(QPaintEvent*)
{
    // Everything is laid out in logical pixels as QRectF; the painter maps
    // them to device pixels, so the bar is as sharp at a device pixel ratio
    // of 2 as at 1. The half-pixel inset keeps the 1-pixel outline crisp.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal h = track.height();
    const qreal radius = h * kCornerRadius;

    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    const QPalette pal = palette();
    painter.setPen(QPen(pal.color(QPalette::Mid), 1.0));
    painter.setBrush(pal.color(QPalette::Base));
    painter.drawPath(trackPath);

    if (m_value <= 0.0)
        return;

    const QRectF fill(track.left(), track.top(), track.width() * m_value, h);
    QPainterPath fillPath;
    fillPath.addRoundedRect(fill, radius, radius);
    // A sliver narrower than the corners would poke out of the track.
    fillPath = fillPath.intersected(trackPath);

    const QColor base = pal.color(QPalette::Highlight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawPath(fillPath);

    // Stripes at 45 degrees, drifting to the right.
    const qreal period = h * kStripePeriod;
    const qreal seconds = m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0;
    const qreal offset = std::fmod(seconds * kDriftPerSecond, 1.0) * period;
    QPainterPath stripes;
    for (qreal x = fill.left() - h - period + offset; x < fill.right(); x += period) {
        QPolygonF band;
        band << QPointF(x, fill.bottom()) << QPointF(x + h, fill.top())
             << QPointF(x + h + period * kStripeWidth, fill.top())
             << QPointF(x + period * kStripeWidth, fill.bottom());
        stripes.addPolygon(band);
        stripes.closeSubpath();
    }
    painter.setClipPath(fillPath);
    painter.setBrush(base.lighter(130));
    painter.drawPath(stripes);

    // A soft sheen on the upper half gives the fill some depth.
    QLinearGradient sheen(fill.topLeft(), fill.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawPath(fillPath);
}
