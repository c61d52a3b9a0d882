/*
 * Flips the state before reporting, so CBRELEASE handlers read the new one.
 */
#include "ui/widgets/CheckBox.h"

CheckBox::CheckBox(View* parent, const QString& name, Trigger trigger)
    : Choice(parent, name, trigger)
{
}

void CheckBox::ButClicked()
{
    setState(!State());
    emit CBRELEASE();
}
