/*
 * Fills an item count page from two sources: the chosen option comes from PS, the captions from
 * the item list in page.DB. Extended types also get attribute fields, and the list decides which
 * of them can be edited.
 */
#include "binding/FamilyBindings.h"

#include "engine/items/ItemList.h"
#include "pages/items/ItemCountPage.h"

namespace binding {
namespace {

void fillAttributes(ItemCountPage& page, const Element& PS)
{
    // Stays hidden unless at least one attribute can be overwritten.
    page.SaveBut->setVisible(false);
    // n counts from 1 but the lists from 0, so attribute 1 is LA[0], with LAO[0] and AUSWAHL[0]
    // beside it.
    for (int n = 1; n <= page.LA.size(); ++n) {
        TextField& field = *page.LA[n - 1];
        if (page.DB.isOverwritable(n)) {
            page.SaveBut->setVisible(true);
            TextFieldAuswahl(PS, QString::number(n), *page.AUSWAHL[n - 1]);
        } else {
            field.setReadOnly(true);
            page.LAO[n - 1]->setVisible(false);
        }
        TextFieldBGDYN(PS, n, field);
    }
}

} // namespace

void fill(ItemCountPage& page, const Element& PS)
{
    page.Z1->RBGroup->restore(PS.text("RBValue"));
    for (const ItemCountPage::Captions& label : page.type.captions) {
        QStringList lines;
        for (const QString& key : label.keys)
            lines.append(page.DB.caption(key));
        page.find<Label>(label.member)->setText(lines.join('\n'));
    }
    page.DescStepper->setText(page.DB.caption("ItemValue"));
    if (page.type.extended)
        fillAttributes(page, PS);
}

} // namespace binding
