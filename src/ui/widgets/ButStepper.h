#pragma once

#include "platform/time/Timer.h"
#include "ui/widgets/Button.h"

/// A button that reports at the press, again after IntervallStart, and then at every `interval`
/// for as long as it is held.
class ButStepper : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ButStepper(View* parent, const QString& name, Duration interval = ViewRoot::IntervallReStart);

signals:
    void MCLICK();

private:
    void repeat();

    const Duration m_interval;
    Timer* const m_timer = new Timer(MyRoot().clock(), this);
    int m_repeats = 0;
};
