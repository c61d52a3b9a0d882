/*
 * Binds the text, number fields and photo of a number pad page, with each number field's name
 * serving as its key. Types with options also have a choice, kept in "RBValue".
 */
#include "binding/FamilyBindings.h"

#include "pages/numberpad/NumberPadPage.h"

namespace binding {

void fill(NumberPadPage& page, const Element& PS)
{
    page.TXT1->setText(PS.text("TXT1"));
    for (NumberField* field : page.numberFields)
        field->setText(PS.text(field->name()));
    restorePhoto(PS, *page.Foto);
    // RB and AUSWAHL are used only under this condition, here and in readBack().
    if (page.type.options) {
        page.RB->RBGroup->restore(PS.text("RBValue"));
        TextFieldAuswahl(PS, {}, *page.AUSWAHL);
        TextFieldBGDYN(PS, 1, *page.TXT1);
    }
}

void readBack(const NumberPadPage& page, Element& PS)
{
    PS.set("TXT1", page.TXT1->text());
    for (const NumberField* field : page.numberFields)
        PS.set(field->name(), field->text());
    storePhotos(PS, {page.Foto});
    if (page.type.options)
        PS.set("RBValue", QString::number(page.RB->RBGroupValue()));
}

} // namespace binding
