/*
 * Binds the two photo page families, which share photo boxes, notes and an optional remark.
 * fieldsOf() gathers the text fields of a page into one list, which fillPhotosAndTexts() fills and
 * storeTexts() writes back. What only one family has, such as lockable and hidable pages or the
 * amounts and the follow-up row, is handled in its own overloads.
 */
#include "binding/FamilyBindings.h"

#include "core/text/Numbers.h"
#include "pages/photo/PhotoPage.h"
#include "pages/photo/PhotoQuestionPage.h"

// On these pages a text has the key of its member's name.

namespace binding {
namespace {

/// `fields`, and those that both families have.
template <class Page>
QList<TextField*> fieldsOf(const Page& page, QList<TextField*> fields = {})
{
    fields += page.remark;
    for (const PhotoNote* note : page.notes)
        fields += note->TXT;
    // A page may lack the remark and a note may lack a field. Dropping the nulls here lets the
    // callers use each entry unchecked.
    fields.removeAll(nullptr);
    return fields;
}

/// The amounts, and then their descriptions.
QList<TextField*> amountFieldsOf(const PhotoQuestionPage& page)
{
    QList<TextField*> fields;
    for (const PhotoNote* note : page.notes)
        fields += note->BetragTXT;
    for (const PhotoNote* note : page.notes)
        fields += note->DescTXT;
    fields.removeAll(nullptr);
    return fields;
}

template <class Page>
void fillPhotosAndTexts(Page& page, const QList<TextField*>& fields, const Element& PS)
{
    for (FotoCam* box : page.boxes)
        restorePhoto(PS, *box);
    for (TextField* field : fields)
        field->setText(PS.text(field->name()));
    // The keys follow the number that a note carries, not its place in the list.
    for (const PhotoNote* note : page.notes) {
        if (note->Desc)
            note->Desc->setText(PS.text(note->Desc->name()));
        TextFieldAuswahl(PS, QString::number(note->number), *note->AUSWAHL);
        TextFieldBGDYN(PS, note->number, *note->TXT);
    }
}

void storeTexts(Element& PS, const QList<TextField*>& fields)
{
    for (const TextField* field : fields)
        PS.set(field->name(), field->text());
}

void fillFollowUp(FollowUpRow& row, const Element& PS)
{
    row.CBBilder = PS.text("CBBilder");
    for (Label* label : row.descriptions + row.secondLines)
        label->setText(PS.text(label->name()));
    // A stored tick is replayed as a click. Only "true" and "1" count as ticked; any other text,
    // or none, leaves the box as it is.
    for (CheckBox* box : row.checks) {
        if (const QString tick = PS.text(box->name() + "Value"); tick == "true" || tick == "1")
            box->ButClicked();
    }
}

} // namespace

void fill(PhotoPage& page, const Element& PS)
{
    const QList<TextField*> fields = fieldsOf(page, page.textFields);
    fillPhotosAndTexts(page, fields, PS);
    if (page.RB) {
        page.RB->RBGroup->restore(PS.text("RBValue"));
        TextFieldAuswahl(PS, {}, *page.AUSWAHL);
    }
    // The first field is the first of textFields if there are any, else the remark or a note's
    // text. The list must not be empty on a lockable page.
    if (page.type.lockable)
        TextFieldBGDYN(PS, 1, *fields.first());
    if (page.type.hidable) {
        // A "Disable2" of 1 hides the second box; with any other value it is shown.
        for (int n = 1; auto* box : page.boxes)
            box->setVisible(numbers::read(PS.text(key("Disable%1", n++))) != 1);
    }
}

void readBack(const PhotoPage& page, Element& PS)
{
    // The same list as in fill(), so each field goes back to the key it came from.
    storeTexts(PS, fieldsOf(page, page.textFields));
    storePhotos(PS, page.boxes);
    if (page.RB)
        PS.set("RBValue", QString::number(page.RB->RBGroupValue()));
}

void fill(PhotoQuestionPage& page, const Element& PS)
{
    // The amounts and their descriptions are put in front of the remark and the notes.
    fillPhotosAndTexts(page, fieldsOf(page, amountFieldsOf(page)), PS);
    if (page.LabelBilder)
        page.LabelBilder->setText(PS.text("LabelBilder"));
    for (int k = 1; auto* caption : page.captions)
        caption->setText(PS.text(key("Label%1", k++)));
    page.Z1->RBDesc->setText(PS.text("Desc"));
    page.Z1->RBSubDesc->setText(PS.text("SubDesc"));
    page.Z1->RBBilder = PS.text("RBBilder");
    page.Z1->RBGroup->restore(PS.text("RBValue"));
    if (page.Z2)
        fillFollowUp(*page.Z2, PS);
}

void readBack(const PhotoQuestionPage& page, Element& PS)
{
    // Without the amounts, which are stored separately below; together the two calls cover the
    // fields that fill() sets.
    storeTexts(PS, fieldsOf(page));
    storePhotos(PS, page.boxes);
    PS.set("RBValue", QString::number(page.Z1->RBGroupValue()));
    storeTexts(PS, amountFieldsOf(page));
    if (page.Z2) {
        for (const CheckBox* box : page.Z2->checks)
            storeTick(PS, box->name() + "Value", *box);
    }
}

} // namespace binding
