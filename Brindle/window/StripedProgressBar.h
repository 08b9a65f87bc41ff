// A progress bar that holds a fraction from 0.0 to 1.0 and paints the filled
// part with diagonal stripes that drift while the bar is visible. It is a
// QProgressBar underneath (range 0 to kSteps), so screen readers get its
// value the standard way.
//
// Threads: main thread only. Other threads hand their values over with a
// queued call.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include <chrono>

class StripedProgressBar : public QProgressBar {
    Q_OBJECT
public:
    // About 30 frames a second is smooth enough for slowly drifting stripes.
    static constexpr std::chrono::milliseconds kFrameInterval{33};
    // The integer value the accessible bar reports: tenths of a percent.
    static constexpr int kSteps = 1000;

    explicit StripedProgressBar(QWidget* parent = nullptr);

    // Values outside 0.0 to 1.0, and NaN, are refused and leave the bar as it was.
    void setValue(double value);
    // Exactly the value last accepted; 0.0 before the first.
    double value() const { return m_value; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void advanceStripes();

    double m_value = 0.0;
    // The stripes' offset comes from the time shown, so a late frame does not slow them.
    QElapsedTimer m_clock;
    QTimer m_frameTimer;
};
