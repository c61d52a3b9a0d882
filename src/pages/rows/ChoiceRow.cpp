/*
 * Builds the members of a row from its widget and its kind of text, which decides the pointers
 * that stay null. A text that the user enters ends the constructor early, so a row has either a
 * field or a description, and setText() relies on that.
 */
#include "pages/rows/ChoiceRow.h"

#include "ui/widgets/CheckBox.h"
#include "ui/widgets/RadioButton.h"

ChoiceRow::ChoiceRow(View* parent, const QString& name, Widget widget, Text text, int number)
    : View(parent, name)
    , m_widget(widget)
{
    const QString prefix = isRadio() ? "RB" : "CB";
    const QString digits = name.isEmpty() ? QString::number(number) : QString();
    const QString stem = prefix + digits;

    // Only a completed tap chooses, so that scrolling a long page changes no answer.
    if (isRadio())
        choice = add<RadioButton>(stem, Choice::Trigger::Tap);
    else
        choice = add<CheckBox>(stem);

    if (text == Text::Typed || text == Text::Picked) {
        field = add<TextField>(stem + "Desc");
        if (text == Text::Picked)
            AUSWAHL = add<FlowBox>("AUSWAHL", field);
        return;
    }

    const bool html = text == Text::Html || text == Text::Must;
    description = add<Label>(text == Text::Must ? "Desc" : stem + "Desc",
                             html ? Label::Format::Html : Label::Format::Plain);
    // The number comes last here, so the stem does not serve: RBBut3, not RB3But.
    area = add<Button>(prefix + "But" + digits);
    choice->addLabelArea(area);
    if (text == Text::TwoLines)
        secondLine = add<Label>(stem + "SubDesc");
    if (text == Text::Must) {
        CBMust = add<Label>("CBMust");
        CBMust->setText("Pflichtangabe");
    }
}

void ChoiceRow::setText(const QString& text)
{
    // The constructor sets exactly one of the two.
    if (field)
        field->setText(text);
    else
        description->setText(text);
}

void ChoiceRow::hide()
{
    for (View* member : findChildren<View*>(Qt::FindDirectChildrenOnly))
        member->setVisible(false);
    // A row without a name stays visible itself, so that a single member can be shown again
    // through its own setVisible().
    if (!name().isEmpty())
        setVisible(false);
}
