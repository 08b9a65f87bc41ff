// A small line plot drawn with QPainter: a framed area with grid lines at
// the ticks, tick labels, an axis title with its unit on each axis, and one
// or more curves with a legend above the plot.
//
// Everything is laid out from the font's metrics in logical pixels, so the
// plot reads the same at any scale factor; the painter maps to device pixels.
//
// Threads: main thread only.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class PlotWidget : public QWidget {
    Q_OBJECT
public:
    struct Axis {
        enum class Scale { Linear, Log };
        Scale scale = Scale::Linear;
        double min = 0.0;  // Log: above 0
        double max = 1.0;
        QList<double> ticks;  // labelled, with a grid line each
        QString title;        // with its unit, e.g. "Time (ms)"
    };

    struct Curve {
        QString label;          // legend text
        QList<QPointF> points;  // in axis units, in order of x
        QColor color;
        Qt::PenStyle style = Qt::SolidLine;
    };

    explicit PlotWidget(QWidget* parent = nullptr);

    void setAxes(Axis x, Axis y);
    // Replaces every curve; drawn in list order, the last on top.
    void setCurves(QList<Curve> curves);

    const Axis& xAxis() const { return m_x; }
    const Axis& yAxis() const { return m_y; }
    const QList<Curve>& curves() const { return m_curves; }

    // Axes for the IR preview.
    // 0 to `lengthMs`, a tick every 1, 2 or 5 × 10^k ms.
    static Axis timeAxisMs(double lengthMs);
    // -limit to +limit in fractions of full scale (FS), limit a round value
    // at or above `peak` (1.0 when peak is 0).
    static Axis amplitudeAxis(double peak);
    // Log axis 20 Hz to 20 kHz with ticks 20, 50, 100, 200, 500, 1k, 2k, 5k, 10k, 20k.
    static Axis frequencyAxisHz();
    // 60 dB ending at the multiple of 10 dB at or above `highestDb`, a tick every 10 dB.
    static Axis levelAxisDb(double highestDb);

    // How a tick value is written: 1000 and above in thousands ("2k", "1.5k").
    static QString tickLabel(double value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Room around the plot area for the labels, from the font's metrics.
    struct Margins {
        qreal gap, left, right, top, bottom;
        qreal legendWidth;  // the whole legend, sample lines included
    };
    Margins margins(const QFontMetricsF& fm) const;
    void describe();

    Axis m_x;
    Axis m_y;
    QList<Curve> m_curves;
};
