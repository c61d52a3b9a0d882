/*
 * Drives the timer queue with one single-shot QTimer, set afresh for the earliest due time
 * whenever the queue changes.
 */
#include "platform/time/SystemClock.h"

SystemClock::SystemClock()
{
    m_elapsed.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] {
        // A wake-up before the due time fires nothing and only sets the QTimer again.
        if (const auto due = nextDue(); due && *due <= elapsed())
            fireNext();
        else
            nextDueChanged();
    });
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Duration SystemClock::elapsed() const
{
    return Duration(m_elapsed.nsecsElapsed() / 1000);
}

void SystemClock::nextDueChanged()
{
    // Rounded up, so 31.25 ms waits 32; an overdue timer waits 0.
    if (const auto due = nextDue())
        m_wakeUp.start(std::max(0ms, ceil<std::chrono::milliseconds>(*due - elapsed())));
    else
        m_wakeUp.stop();
}
