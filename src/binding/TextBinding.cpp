/*
 * Binds a page with a single text field, a list of numbered text rows, or both, as far as the page
 * has them. The type's textKey serves the single field as it stands and the rows with their number
 * filled in.
 */
#include "binding/FamilyBindings.h"

#include "pages/text/TextPage.h"

namespace binding {

void fill(TextPage& page, const Element& PS)
{
    if (page.description)
        page.description->setText(PS.text("Desc"));
    if (page.AUSWAHL)
        TextFieldAuswahl(PS, {}, *page.AUSWAHL);
    if (page.TXT) {
        page.TXT->setText(PS.text(page.type.textKey));
        TextFieldBGDYN(PS, 1, *page.TXT);
    }
    for (int n = 1; auto* row : page.rows) {
        if (showUnlessEmpty(PS, key("Desc%1", n), *row)) {
            row->description->setText(PS.text(key("Desc%1", n)));
            if (row->TXTSubDesc)
                row->TXTSubDesc->setText(PS.text(key("SubDesc%1", n)));
            row->TXT->setText(PS.text(key(page.type.textKey, n)));
        }
        // Done for hidden rows too. The next line moves n on, so it must stay the last use of n.
        TextFieldAuswahl(PS, QString::number(n), *row->AUSWAHL);
        TextFieldBGDYN(PS, n++, *row->TXT);
    }
}

void readBack(const TextPage& page, Element& PS)
{
    if (page.TXT)
        PS.set(page.type.textKey, page.TXT->text());
    for (int n = 1; const TextRow* row : page.rows)
        PS.set(key(page.type.textKey, n++), row->TXT->text());
}

} // namespace binding
