// The time the application core reads and the deadline timers it arms.
// Normally that is the steady clock and a QTimer; a test or a fuzz target
// that drives the core on one thread switches to manual time once, before
// any timer starts, and moves time on itself: nothing then fires unless
// advance() passes its deadline, so watchdogs and waits run in no time.
//
// Threads: as QTimer, a DeadlineTimer is armed and stopped on the thread
// that owns it. now() may be called anywhere. Manual time is single-threaded.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>

namespace CoreClock {

using TimePoint = std::chrono::steady_clock::time_point;

TimePoint now();

// For the rest of the process: time stands still until advance() moves it.
void useManualTime();
bool isManual();
// Manual time only: moves time on by `by`, firing every timer that falls
// due on the way in deadline order, each at its own deadline (so one that
// a handler arms again fires again if that too falls within `by`).
void advance(std::chrono::milliseconds by);

} // namespace CoreClock

// A single-shot timer: timeout() once, `interval` after start(), unless
// stopped or started again before.
class DeadlineTimer : public QObject {
    Q_OBJECT
public:
    explicit DeadlineTimer(Qt::TimerType type = Qt::CoarseTimer, QObject* parent = nullptr);
    ~DeadlineTimer() override;

    void start(std::chrono::milliseconds interval);
    void stop();
    bool isActive() const;

signals:
    void timeout();

private:
    friend void CoreClock::advance(std::chrono::milliseconds);
    void fireManual();

    QTimer m_timer;             // normal time
    bool m_armed = false;       // manual time: armed, due at m_deadline
    CoreClock::TimePoint m_deadline;
    std::uint64_t m_order = 0;  // manual time: among equal deadlines, the one armed first fires first
};
