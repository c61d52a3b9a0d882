/*
 * Turns a held touch into a series of MCLICK reports, driven by one timer that the press starts
 * and the release stops.
 */
#include "ui/widgets/ButStepper.h"

namespace {
// A tablet that lies on its button comes to rest.
constexpr int repeatsPerHold = 999;
} // namespace

ButStepper::ButStepper(View* parent, const QString& name, Duration interval)
    : Button(parent, name)
    , m_interval(interval)
{
    connect(this, &Button::pressed, this, [this] {
        m_repeats = 0;
        m_timer->startOnce(ViewRoot::IntervallStart);
        emit MCLICK();
    });
    connect(this, &Button::released, m_timer, &Timer::stop);
    connect(m_timer, &Timer::timeout, this, &ButStepper::repeat);
}

void ButStepper::repeat()
{
    // Not running means the single start delay has just ended. That report isn't counted, so a
    // hold gives at most 1 + 1 + 999 = 1001.
    if (!m_timer->isRunning())
        m_timer->startRepeating(m_interval);
    else if (++m_repeats == repeatsPerHold)
        m_timer->stop();
    emit MCLICK();
}
