/*
 * Keeps the running timers ordered by due time and calls nextDueChanged() at each change, so that
 * a derived clock can set its next wake-up.
 */
#include "platform/time/Clock.h"

#include "platform/time/Timer.h"

std::optional<Duration> Clock::nextDue() const
{
    if (m_queue.empty())
        return std::nullopt;
    return m_queue.begin()->first;
}

void Clock::fireNext()
{
    const auto [due, timer] = *m_queue.begin();
    // Taken out before it fires, because a repeating timer schedules itself again from fire().
    m_queue.erase(m_queue.begin());
    nextDueChanged();
    timer->fire(due);
}

void Clock::schedule(Timer* timer, Duration due)
{
    m_queue.emplace(due, timer);
    nextDueChanged();
}

void Clock::cancel(const Timer* timer)
{
    std::erase_if(m_queue, [timer](const auto& entry) { return entry.second == timer; });
    nextDueChanged();
}
