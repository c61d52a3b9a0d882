/*
 * Binds a grid whose rows are each either a radio group or a set of check boxes. Rows are numbered
 * from 1, and the kind of a row decides which keys fill() and readBack() use for it.
 */
#include "binding/FamilyBindings.h"

#include "binding/ChoiceConventions.h"
#include "pages/grid/LabelledGridPage.h"

namespace binding {
namespace {

void fillRow(ChoiceGroup& row, const Element& PS, const QString& n)
{
    if (!showUnlessEmpty(PS, "Desc" + n, row))
        return;
    // A radio row cannot do without its first option, on which it starts.
    if (row.isRadio() && !showUnlessEmpty(PS, "RB1Desc" + n, row))
        return;
    row.heading->setText(PS.text("Desc" + n));
    if (row.isRadio()) {
        // Only the row number is added here: row 2 passes "RB%1Desc2", whose %1 is left for the
        // number of the option.
        fillRows(PS, "RB%1Desc" + n, row);
        row.RBGroup->restore(PS.text("RBGValue" + n));
    } else {
        fillRows(PS, "CB%1Desc" + n, row, "CB%1Value" + n);
    }
}

} // namespace

void fill(LabelledGridPage& page, const Element& PS)
{
    for (int n = 1; auto* row : page.rows)
        fillRow(*row, PS, QString::number(n++));
}

void readBack(const LabelledGridPage& page, Element& PS)
{
    // Rows that fill() left hidden are stored as well.
    for (int n = 1; const ChoiceGroup* row : page.rows) {
        if (row->isRadio())
            PS.set(key("RBGValue%1", n), QString::number(row->RBGroupValue()));
        else
            storeTicks(PS, *row, "CB%1Value" + QString::number(n));
        ++n;
    }
}

} // namespace binding
