/*
 * Binds pages with a list of choices and a second group of options. Ticks have one key per row,
 * while a radio group stores its choice as the single number RBValue.
 */
#include "binding/FamilyBindings.h"

#include "binding/ChoiceConventions.h"
#include "pages/choice/ChoiceListPage.h"

namespace binding {
namespace {

// The user's own row is shown even while it has no text.
void fillOwnRow(ChoiceRow& row, const Element& PS)
{
    row.setText(PS.text("Desc1"));
    TextFieldAuswahl(PS, {}, *row.AUSWAHL);
    TextFieldBGDYN(PS, 1, *row.field);
    if (!row.isRadio())
        restoreTick(PS, "CB1Value", *row.choice);
}

} // namespace

void fill(ChoiceListPage& page, const Element& PS)
{
    if (page.type.ownFirstRow)
        fillOwnRow(*page.list->rows.first(), PS);
    // The own row has already taken Desc1, so the others start at 2. Starting at 1 would hide it
    // when its text is empty.
    fillRows(PS, "Desc%1", *page.list, "CB%1Value", page.type.ownFirstRow ? 2 : 1);

    if (page.type.question)
        page.options->heading->setText(PS.text("RBDesc"));
    for (int k = 1; auto* option : page.options->rows)
        option->setText(PS.text(key("RB%1Desc", k++)));
    if (page.RBGroup())
        page.RBGroup()->restore(PS.text("RBValue"));
}

void readBack(const ChoiceListPage& page, Element& PS)
{
    const auto storeOwnText = [&] { PS.set("Desc1", page.list->rows.first()->field->text()); };
    // The flag moves the write of Desc1 ahead of the ticks and RBValue; otherwise it comes last,
    // and only for a page with an own row.
    if (page.type.ownTextFirst)
        storeOwnText();
    if (!page.list->isRadio())
        storeTicks(PS, *page.list);
    if (page.RBGroup())
        PS.set("RBValue", QString::number(page.RBGroupValue()));
    if (page.type.ownFirstRow && !page.type.ownTextFirst)
        storeOwnText();
}

} // namespace binding
