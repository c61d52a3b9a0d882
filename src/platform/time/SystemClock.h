#pragma once

#include "platform/time/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// Real time. Wakes the process only when a timer is due.
class SystemClock : public Clock
{
public:
    SystemClock();

    QDateTime now() const override;
    Duration elapsed() const override;

private:
    void nextDueChanged() override;

    QElapsedTimer m_elapsed;
    QTimer m_wakeUp;
};
