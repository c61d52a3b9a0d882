#pragma once

#include "platform/time/Clock.h"

/// A clock that moves only when told to.
class ManualClock : public Clock
{
public:
    QDateTime now() const override
    {
        return m_origin.addMSecs(duration_cast<std::chrono::milliseconds>(m_elapsed).count());
    }
    Duration elapsed() const override { return m_elapsed; }

    /// Sets the calendar; timers are not affected.
    void setNow(const QDateTime& time) { m_origin = m_origin.addMSecs(now().msecsTo(time)); }

    /// Lets time pass and fires each timer at its moment.
    void advance(Duration span)
    {
        const Duration end = m_elapsed + span;
        for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
            m_elapsed = *due;
            fireNext();
        }
        m_elapsed = end;
    }

private:
    QDateTime m_origin = QDateTime::currentDateTime();
    Duration m_elapsed{};
};
