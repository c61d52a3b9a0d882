/*
 * Binds a page of two radio groups and one group of check boxes. The options are filled before the
 * stored choice of their group is restored. Rows with a text field write it back to the key of
 * their description, so the next fill() shows what was typed.
 */
#include "binding/FamilyBindings.h"

#include "binding/ChoiceConventions.h"
#include "pages/choice/ThreeGroupPage.h"

namespace binding {
namespace {

// The suffix becomes the row's part of the key: "%1G1" gives "2G1" for row 2. Each row of the
// group must have both a pick list and a field.
void preparePickLists(const Element& PS, const QString& suffix, ChoiceGroup& group)
{
    for (int n = 1; auto* row : group.rows) {
        TextFieldAuswahl(PS, key(suffix, n), *row->AUSWAHL);
        TextFieldBGDYN(PS, n++, *row->field);
    }
}

void storeTypedTexts(Element& PS, const QString& textKey, const ChoiceGroup& group)
{
    for (int n = 1; const ChoiceRow* row : group.rows) {
        if (row->field)
            PS.set(key(textKey, n), row->field->text());
        // Rows without a field count too, so the keys keep matching the rows.
        ++n;
    }
}

} // namespace

void fill(ThreeGroupPage& page, const Element& PS)
{
    // The order of this list ties the headings to "Label1", "Label2" and "Label3".
    for (int k = 1; auto* group : {page.group1, page.group2, page.checks})
        group->heading->setText(PS.text(key("Label%1", k++)));
    if (page.Desc) {
        page.Desc->setText(PS.text("Desc"));
        page.SubDesc->setText(PS.text("SubDesc"));
    }
    fillRows(PS, "RB%1G1Desc", *page.group1);
    page.group1->RBGroup->restore(PS.text("RBG1Value"));
    fillRows(PS, "RB%1G2Desc", *page.group2);
    page.group2->RBGroup->restore(PS.text("RBG2Value"));
    fillRows(PS, "CB%1Desc", *page.checks);
    // The second radio group gets no pick lists.
    if (page.type.text == ChoiceRow::Text::Picked) {
        preparePickLists(PS, "%1G1", *page.group1);
        preparePickLists(PS, "%1", *page.checks);
    }
}

void readBack(const ThreeGroupPage& page, Element& PS)
{
    // Without options in the first group, its stored choice is left alone.
    if (page.type.group1 > 0)
        PS.set("RBG1Value", QString::number(page.RBGroup1Value()));
    PS.set("RBG2Value", QString::number(page.RBGroup2Value()));
    storeTicks(PS, *page.checks);
    storeTypedTexts(PS, "RB%1G1Desc", *page.group1);
    storeTypedTexts(PS, "CB%1Desc", *page.checks);
}

} // namespace binding
