#pragma once

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

class Timer;

using namespace std::chrono_literals;

/// Fine enough for the 31.25 ms at which a held arrow pages the address list.
using Duration = std::chrono::microseconds;

/// The application's only source of time. It also keeps the queue of running timers, so a
/// replacement has only to say what time it is and to call fireNext() when something is due.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Local date and time.
    virtual QDateTime now() const = 0;

    /// Steady time since the clock was made.
    virtual Duration elapsed() const = 0;

    /// When the next timer fires, on the scale of elapsed(); nothing while no timer runs.
    std::optional<Duration> nextDue() const;

protected:
    void fireNext();
    virtual void nextDueChanged() {}

private:
    friend class Timer;
    void schedule(Timer* timer, Duration due);
    void cancel(const Timer* timer);

    std::multimap<Duration, Timer*> m_queue;
};
