/*
 * Copies the rows of an amount page from numbered keys and back. The number is the row's place
 * from 1, so row 2 uses Desc2, Betrag2 and Step2Value.
 */
#include "binding/FamilyBindings.h"

#include "core/text/Numbers.h"
#include "pages/amounts/AmountPage.h"

namespace binding {

void fill(AmountPage& page, const Element& PS)
{
    for (int n = 1; auto* row : page.rows) {
        row->DescTXT->setText(PS.text(key("Desc%1", n)));
        row->BetragTXT->setText(PS.text(key("Betrag%1", n)));
        if (row->quantity)
            row->quantity->SetStepper(numbers::whole(PS.text(key("Step%1Value", n))));
        TextFieldAuswahl(PS, QString::number(n), *row->AUSWAHL);
        // Counts on to the next row, so it must stay the last use of `n`.
        TextFieldBGDYN(PS, n++, *row->DescTXT);
    }
}

void readBack(const AmountPage& page, Element& PS)
{
    for (int n = 1; const AmountRow* row : page.rows) {
        PS.set(key("Desc%1", n), row->DescTXT->text());
        PS.set(key("Betrag%1", n), row->BetragTXT->tidyText());
        if (row->quantity)
            PS.set(key("Step%1Value", n), QString::number(row->quantity->GetStepper()));
        ++n;
    }
    // The total is only stored; fill() does not read it.
    PS.set("Summe", page.SummeTXT->text());
}

} // namespace binding
