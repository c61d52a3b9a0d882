/*
 * Leads touches on the choice's button and its label areas to one ButClicked().
 */
#include "ui/widgets/Choice.h"

Choice::Choice(View* parent, const QString& name, Trigger trigger)
    : View(parent, name)
{
    connect(BUT, trigger == Trigger::Press ? &Button::pressed : &Button::clicked, this,
            &Choice::ButClicked);
}

void Choice::addLabelArea(const Button* area)
{
    // Label areas act on a completed tap, even where the trigger is Press.
    connect(area, &Button::clicked, this, &Choice::ButClicked);
}

void Choice::setState(bool state)
{
    if (std::exchange(m_state, state) != state)
        emit StateChanged();
}
