/*
 * Puts itself into the clock's queue when started, and again from fire() if it repeats.
 */
#include "platform/time/Timer.h"

Timer::Timer(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::startOnce(Duration delay)
{
    start(delay, std::nullopt);
}

void Timer::startRepeating(Duration interval)
{
    Q_ASSERT(interval > 0ms);
    start(interval, interval);
}

void Timer::stop()
{
    if (std::exchange(m_running, false))
        m_clock.cancel(this);
}

void Timer::start(Duration delay, std::optional<Duration> interval)
{
    stop();
    m_interval = interval;
    m_running = true;
    m_clock.schedule(this, m_clock.elapsed() + delay);
}

void Timer::fire(Duration due)
{
    m_running = m_interval.has_value();
    // With an interval of 100 ms, a tick due at 100 but fired at 350 has missed 2, so the next is
    // due at 400.
    if (m_interval) {
        // Keeps the beat, but ticks missed during a stall are dropped rather than made up at once.
        const auto missed = (m_clock.elapsed() - due) / *m_interval;
        m_clock.schedule(this, due + (missed + 1) * *m_interval);
    }
    // Emitted last, when flag and queue are up to date, so a slot may stop or restart the timer.
    emit timeout();
}
