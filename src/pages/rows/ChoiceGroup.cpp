/*
 * Builds the rows of a group on demand and puts their radio buttons under one RadioGroup.
 */
#include "pages/rows/ChoiceGroup.h"

ChoiceGroup::ChoiceGroup(View* parent, const QString& name, ChoiceRow::Widget widget)
    : View(parent, name)
    , widget(widget)
{
}

void ChoiceGroup::addHeading(const QString& name, Label::Format format)
{
    heading = add<Label>(name, format);
}

void ChoiceGroup::addRowsUpTo(int count, ChoiceRow::Text text, const QString& pattern)
{
    // Goes on from the rows already there: with 3 of them and a count of 5, it adds numbers 4 and
    // 5.
    for (int number = int(rows.size()) + 1; number <= count; ++number) {
        const QString name = pattern.isEmpty() ? pattern : pattern.arg(number);
        rows.append(add<ChoiceRow>(name, widget, text, number));
        // Null for a check box, which stays out of the group.
        if (auto* option = qobject_cast<RadioButton*>(rows.last()->choice))
            RBGroup->add(option);
    }
}
