#pragma once

#include "drive/Tablet.h"
#include "endurance/finger/RandomFinger.h"

#include <set>

/// Lets a RandomFinger loose on a new tablet and watches it. A finding is a Failure, or, for a
/// gesture that never returns, the alarm signal.
class FingerRun
{
public:
    explicit FingerRun(quint32 seed);

    /// `onGesture` gets each gesture in words, and where it led.
    void run(int taps, const std::function<void(const QString&)>& onGesture);

    /// What was reached, line by line.
    QString report() const;

private:
    void keepRunning();
    QString notePlace();
    void checkWrites();

    Tablet m_tablet;
    RandomFinger m_finger;

    QString m_place;
    int m_gesturesInPlace = 0;
    int m_gestures = 0;
    int m_launches = 0;
    int m_resets = 0;
    int m_writes = 0;
    std::set<int> m_pageTypes;
    std::set<QString> m_steps, m_dialogs, m_archives;
};
