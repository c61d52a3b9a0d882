/*
 * Binds counter rows, some of which also have a text field, to keys numbered from 1.
 */
#include "binding/FamilyBindings.h"

#include "core/text/Numbers.h"
#include "pages/counter/CounterPage.h"

namespace binding {

void fill(CounterPage& page, const Element& PS)
{
    for (int n = 1; auto* row : page.rows) {
        if (showUnlessEmpty(PS, key("Desc%1", n), *row)) {
            row->Desc->setText(PS.text(key("Desc%1", n)));
            row->stepper->SetStepper(numbers::whole(PS.text(key("Step%1Value", n))));
            if (row->TXT)
                row->TXT->setText(PS.text(key("TXT%1", n)));
        }
        // Stands outside the test above, so a hidden row's text field gets its options and its
        // lock too.
        if (row->TXT) {
            TextFieldAuswahl(PS, QString::number(n), *row->AUSWAHL);
            TextFieldBGDYN(PS, n, *row->TXT);
        }
        ++n;
    }
}

void readBack(const CounterPage& page, Element& PS)
{
    for (int n = 1; const CounterRow* row : page.rows) {
        if (row->TXT)
            PS.set(key("TXT%1", n), row->TXT->text());
        // Hidden rows are stored as well. The count goes on here, after the last key of the row.
        PS.set(key("Step%1Value", n++), QString::number(row->stepper->GetStepper()));
    }
}

} // namespace binding
