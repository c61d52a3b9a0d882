/*
 * Builds the cells of one grid row from its shape.
 */
#include "pages/grid/GridRow.h"

GridRow::GridRow(View* parent, const QString& name, const Shape& shape)
    : RadioRow(parent, name, shape.options, Choice::Trigger::Tap)
{
    // Options decide the prefix, so a row with both options and check boxes uses the "RB" names.
    const QString prefix = shape.options > 0 ? "RB" : "CB";
    question = add<Label>(prefix + "Desc");
    if (shape.secondLine)
        secondLine = add<Label>(prefix + "SubDesc");

    // A single box has no number in its name. A shape without boxes takes the other branch with a
    // count of 0.
    if (shape.checks == 1)
        checks.append(add<CheckBox>("CB"));
    else
        checks = addNumbered<CheckBox>("CB%1", shape.checks);

    if (shape.remark == Remark::Captioned)
        LabelTXT = add<Label>("LabelTXT");
    if (shape.remark == Remark::Captioned || shape.remark == Remark::Column) {
        TXT = add<TextField>("TXT");
        AUSWAHL = add<FlowBox>("AUSWAHL", TXT);
    }
}
