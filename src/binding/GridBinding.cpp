/*
 * Moves the texts, ticks and choices of a grid page between its view and PS, by keys numbered from
 * 1. fill() hides rows without a description, while readBack() goes through every row. Both build
 * the choice and tick keys with the same two helpers, so what one stores the other finds again.
 */
#include "binding/FamilyBindings.h"

#include "pages/grid/GridPage.h"

namespace binding {
namespace {

QString choiceKey(const GridPage::Type& type, int n)
{
    // For n = 2 this is "RBZ2Value" in a grid with check boxes and "RB2Value" in one without.
    return key(type.row.checks > 0 ? "RBZ%1Value" : "RB%1Value", n);
}

QString checkKey(const GridPage::Type& type, int n, int box)
{
    // The row number goes in first; the box number follows only if a row has several boxes.
    const QString ofRow = key(type.checkKey, n);
    return type.row.checks > 1 ? key(ofRow, box) : ofRow;
}

void fillRow(GridRow& row, const Element& PS, const GridPage::Type& type, int n)
{
    row.question->setText(PS.text(key("Desc%1", n)));
    if (row.secondLine)
        row.secondLine->setText(PS.text(key("SubDesc%1", n)));
    if (row.TXT)
        row.TXT->setText(PS.text(key("TXT%1Value", n)));
    if (row.LabelTXT)
        row.LabelTXT->setText(PS.text(key("LabelTXT%1Value", n)));
    for (int m = 1; auto* box : row.checks)
        restoreTick(PS, checkKey(type, n, m++), *box);
    row.RBGroup->restore(PS.text(choiceKey(type, n)));
}

} // namespace

void fill(GridPage& page, const Element& PS)
{
    for (int k = 1; auto* caption : page.captions)
        caption->setText(PS.text(key("Label%1", k++)));
    for (int n = 1; auto* row : page.rows) {
        if (showUnlessEmpty(PS, key("Desc%1", n), *row))
            fillRow(*row, PS, page.type, n);
        if (row->TXT) {
            TextFieldAuswahl(PS, QString::number(n), *row->AUSWAHL);
            TextFieldBGDYN(PS, n, *row->TXT);
        }
        // Hidden rows count too: if row 2 is empty, row 3 still uses "Desc3".
        ++n;
    }
    if (page.TXT1) {
        page.TXT1->setText(PS.text("TXTValue"));
        TextFieldBGDYN(PS, 1, *page.TXT1);
    }
}

void readBack(const GridPage& page, Element& PS)
{
    for (int n = 1; const GridRow* row : page.rows) {
        // A row without options leaves its stored choice untouched.
        if (!row->options.isEmpty())
            PS.set(choiceKey(page.type, n), QString::number(row->RBGroupValue()));
        if (row->TXT)
            PS.set(key("TXT%1Value", n), row->TXT->text());
        for (int m = 1; const CheckBox* box : row->checks)
            storeTick(PS, checkKey(page.type, n, m++), *box);
        ++n;
    }
    if (page.TXT1)
        PS.set("TXTValue", page.TXT1->text());
}

} // namespace binding
