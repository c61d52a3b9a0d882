/*
 * Makes the numbered options, passes on their group's change signal and starts with option 1
 * chosen.
 */
#include "pages/rows/RadioRow.h"

RadioRow::RadioRow(View* parent, const QString& name, int optionCount, Choice::Trigger trigger)
    : View(parent, name)
    , options(addNumbered<RadioButton>("RB%1", optionCount, trigger))
{
    connect(RBGroup, &RadioGroup::valueChanged, this, &RadioRow::RBGroupValueChanged);
    RBGroup->choose(1);
}
