/*
 * Serves now() and DeadlineTimer from the steady clock and QTimer until the manual flag is set,
 * and from a hand-moved time and a list of armed timers after that. start() enters a timer in the
 * list, advance() picks the earliest one due, moves time to its deadline and fires it, and stop()
 * or the destructor takes it out. Flag, time and list are plain globals without a lock.
 */
#include "CoreClock.h"

#include <algorithm>
#include <vector>

namespace {

bool manual = false;
// Manual time starts an hour past the clock's epoch, so a time point never
// set reads as long ago.
CoreClock::TimePoint manualNow = CoreClock::TimePoint{} + std::chrono::hours(1);
std::vector<DeadlineTimer*> armedTimers; // manual time only
std::uint64_t armings = 0;

} // namespace

namespace CoreClock {

TimePoint now()
{
    return manual ? manualNow : std::chrono::steady_clock::now();
}

void useManualTime()
{
    manual = true;
}

bool isManual()
{
    return manual;
}

void advance(std::chrono::milliseconds by)
{
    const TimePoint until = manualNow + by;
    for (;;) {
        // Searched afresh on each pass, because a handler may arm, stop or destroy timers.
        const auto due = std::min_element(armedTimers.begin(), armedTimers.end(), [](const DeadlineTimer* a, const DeadlineTimer* b) {
            return a->m_deadline != b->m_deadline ? a->m_deadline < b->m_deadline : a->m_order < b->m_order;
        });
        if (due == armedTimers.end() || (*due)->m_deadline > until)
            break;
        DeadlineTimer* timer = *due;
        // A negative interval puts a deadline in the past; max keeps time from running backwards.
        manualNow = std::max(manualNow, timer->m_deadline);
        timer->fireManual();
    }
    manualNow = until;
}

} // namespace CoreClock

DeadlineTimer::DeadlineTimer(Qt::TimerType type, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(type);
    connect(&m_timer, &QTimer::timeout, this, &DeadlineTimer::timeout);
}

DeadlineTimer::~DeadlineTimer()
{
    stop();
}

void DeadlineTimer::start(std::chrono::milliseconds interval)
{
    if (!manual) {
        m_timer.start(interval);
        return;
    }
    // Starting an armed timer again keeps its one entry and only renews its deadline and order.
    if (!m_armed)
        armedTimers.push_back(this);
    m_armed = true;
    m_deadline = manualNow + interval;
    m_order = ++armings;
}

void DeadlineTimer::stop()
{
    if (!manual) {
        m_timer.stop();
        return;
    }
    if (m_armed)
        armedTimers.erase(std::find(armedTimers.begin(), armedTimers.end(), this));
    m_armed = false;
}

bool DeadlineTimer::isActive() const
{
    return manual ? m_armed : m_timer.isActive();
}

void DeadlineTimer::fireManual()
{
    // Disarmed before the signal, so that a slot can start the timer again.
    stop();
    emit timeout();
}
