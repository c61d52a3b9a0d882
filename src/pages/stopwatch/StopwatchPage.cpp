/*
 * Counts seconds with a repeating timer. Its ticks and the reset both go through SetTimer(), which
 * keeps the count, the label and the signal in step.
 */
#include "pages/stopwatch/StopwatchPage.h"

#include "core/MainController.h"

#include <cmath>

std::span<const StopwatchPage::Type> StopwatchPage::types()
{
    static constexpr Type table[] = {{47}};
    return table;
}

StopwatchPage::StopwatchPage(const PageSetup& setup, const Type&)
    : PageView(setup)
    , T(new Timer(setup.root.clock(), this))
{
    connect(ButStart, &Button::clicked, this, &StopwatchPage::TiStart);
    connect(ButStop, &Button::clicked, this, &StopwatchPage::TiStop);
    connect(ButReset, &Button::clicked, this, &StopwatchPage::TiReset);
    connect(T, &Timer::timeout, this, [this] { SetTimer(m_seconds + 1); });
}

void StopwatchPage::SetTimer(double seconds)
{
    constexpr int secondsPerDay = 24 * 60 * 60;
    // NaN and infinity must not get further: they have no remainder that could be converted to
    // int.
    m_seconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // Only the remainder of a day is shown: 90061 seconds give 01:01:01.
    TI->setText(QTime(0, 0).addSecs(int(std::fmod(m_seconds, secondsPerDay))).toString("HH:mm:ss"));
    emit changed();
}

void StopwatchPage::TiStart()
{
    // A press while it runs leaves the timer as it is.
    if (!T->isRunning())
        T->startRepeating(1s);
    emit changed();
}

void StopwatchPage::TiStop()
{
    T->stop();
    emit changed();
}

void StopwatchPage::TiReset()
{
    T->stop();
    SetTimer(0);
}
