/*
 * Selects the option on a click, announcing it before the state changes, and ignores clicks once
 * selected.
 */
#include "ui/widgets/RadioButton.h"

RadioButton::RadioButton(View* parent, const QString& name, Trigger trigger)
    : Choice(parent, name, trigger)
{
}

void RadioButton::ButClicked()
{
    if (State())
        return;
    emit RBClicked(name());
    setState(true);
}
