#include "pages/slider/SliderRow.h"

#include <algorithm>

namespace {

constexpr int SX = 254; // The knob's origin at step 1.
constexpr int SXK = 58; // From there to its centre, which the finger holds.
constexpr int stepWidth = 100;

} // namespace

void SliderRow::SetSlider(int pos)
{
    m_value = std::clamp(pos, 1, steps);
    m_knobCentre = centreOfStep(m_value);
    m_knobText->setText(QString::number(m_value));
    emit knobMoved();
}

int SliderRow::centreOfStep(int step) const
{
    return SX + SXK + stepWidth * (step - 1);
}

void SliderRow::MoveS(double finger)
{
    m_knobCentre = std::clamp(int(finger), centreOfStep(1), centreOfStep(steps));
    emit knobMoved();
}

void SliderRow::StopMoveS(double finger)
{
    MoveS(finger);
    SetSlider(1 + (m_knobCentre - centreOfStep(1) + stepWidth / 2) / stepWidth);
}
