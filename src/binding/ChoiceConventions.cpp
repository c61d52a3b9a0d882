/*
 * Fills and stores the rows of a choice group by their number.
 */
#include "binding/ChoiceConventions.h"

#include "pages/rows/ChoiceGroup.h"

namespace binding {

void fillRows(const Element& PS, const QString& textKey, ChoiceGroup& group, const QString& tickKey,
              int first)
{
    // Numbers count from 1 and the list from 0. With `first` 2, the first row is left untouched
    // for the caller.
    for (int n = first; n <= group.rows.size(); ++n) {
        ChoiceRow& row = *group.rows[n - 1];
        if (PS.isEmpty(key(textKey, n))) {
            row.hide();
            continue;
        }
        row.setText(PS.text(key(textKey, n)));
        if (row.secondLine)
            row.secondLine->setText(PS.text(key("SubDesc%1", n)));
        // The mark goes only on an exact "false"; any other text shows it.
        if (row.CBMust)
            row.CBMust->setVisible(PS.text(key("CB%1Must", n)) != "false");
        // Radio rows have no tick key of their own here.
        if (!row.isRadio())
            restoreTick(PS, key(tickKey, n), *row.choice);
    }
}

void storeTicks(Element& PS, const ChoiceGroup& group, const QString& tickKey)
{
    for (int n = 1; const ChoiceRow* row : group.rows)
        storeTick(PS, key(tickKey, n++), *row->choice);
}

} // namespace binding
