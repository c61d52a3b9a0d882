/*
 * Binds a yes/no page: a text, name fields stored under their own names, photos and one choice.
 * readBack() writes the same keys that fill() reads, so a page that is left and shown again gets
 * its entries back.
 */
#include "binding/FamilyBindings.h"

#include "pages/choice/YesNoPage.h"

namespace binding {

void fill(YesNoPage& page, const Element& PS)
{
    page.TXT->setText(PS.text("TXT"));
    for (FormField* field : page.names)
        field->setText(PS.text(field->name()));
    for (FotoCam* box : page.photos)
        restorePhoto(PS, *box);
    page.options->RBGroup->restore(PS.text("RBValue"));
}

void readBack(const YesNoPage& page, Element& PS)
{
    PS.set("TXT", page.TXT->text());
    for (const FormField* field : page.names)
        PS.set(field->name(), field->text());
    storePhotos(PS, page.photos);
    PS.set("RBValue", QString::number(page.RBGroupValue()));
}

} // namespace binding
