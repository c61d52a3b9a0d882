/*
 * Lists the keys of the grid pages, where every row has options, check boxes or both under shared
 * captions. The builders stack up: texts, choices and boxes make the parts, plain joins the first
 * two, and remarked, oneBox and threeBoxes extend it. Values differ from row to row and from box
 * to box, so that a page which mixes up its rows or columns fails.
 */
#include "binding/TypeCase.h"

namespace {

using enum TypeCase::Key::Use;
using Keys = TypeCase::Keys;

// Row 1 has the last option, and the rows below count down from there.
Keys choices(int rows, int options, const QString& name)
{
    Keys keys = TypeCase::numbered(rows, {{name, "Z#.RBGroupValue", Stored}});
    // Six rows of four options get 4, 3, 2, 1, 4, 3, so the values stay between 1 and the number
    // of options.
    for (int row = 0; row < rows; ++row)
        keys[row].value = keys[row].shownAs = QString::number(options - row % options);
    return keys;
}

// "@" stands for the number of the box.
Keys boxes(int rows, int count, const QString& name, const QString& member = "Z#.CB@")
{
    Keys keys;
    // Each box starts its ticks one row later: in six rows box 1 is ticked in rows 1 and 4, box 2
    // in 2 and 5, box 3 in 3 and 6. A box whose number exceeds the rows gets no tick at all.
    for (int m = 1; m <= count; ++m) {
        // Fills in only the number of the box and leaves "#" for ticks to replace with the row.
        // The text is taken by value because replace changes it in place.
        const auto ofBox = [m](QString text) { return text.replace('@', QString::number(m)); };
        keys += TypeCase::ticks(rows, ofBox(name), ofBox(member), m);
    }
    return keys;
}

Keys texts(int rows, int captions, const QString& prefix)
{
    Keys keys = TypeCase::numbered(captions, {{"Label#", "Label#TXT"}})
                + TypeCase::numbered(rows, {{"Desc#", "Z#." + prefix + "Desc"}});
    // Exactly the grids of five rows have second lines.
    if (rows == 5)
        keys += TypeCase::numbered(rows, {{"SubDesc#", "Z#." + prefix + "SubDesc"}});
    return keys;
}

Keys plain(int rows, int captions, int options, const QString& choiceKey = "RB#Value")
{
    return texts(rows, captions, "RB") + choices(rows, options, choiceKey);
}

Keys remarked(int rows, int captions, int options)
{
    // NOEDIT locks the third row, so a grid needs at least three rows to be built this way.
    return plain(rows, captions, options)
           + TypeCase::numbered(
               rows, {{"TXT#Value", "Z#.TXT", Stored}, {"AUSWAHL#", "Z#.AUSWAHL.AuswahlDaten"}})
           + Keys{{"NOEDIT", "Z3.TXT.readOnly", Shown, "3", "true"}};
}

Keys oneBox(int rows, int captions, int options)
{
    return plain(rows, captions, options, "RBZ#Value") + boxes(rows, 1, "CBZ#Value", "Z#.CB");
}

Keys threeBoxes(int rows)
{
    return plain(rows, 5, 2, "RBZ#Value") + boxes(rows, 3, "CB@Z#Value");
}

Keys labelled(int rows, int count, const QString& prefix)
{
    Keys keys = TypeCase::numbered(rows, {{"Desc#", "Z#.Desc"}});
    for (int k = 1; k <= count; ++k) {
        // The column is fixed here and the row follows as "#": for column 2 and row 3 the key is
        // RB2Desc3 and the member Z3.RB2Desc.
        const QString text = prefix + QString::number(k) + "Desc";
        keys += TypeCase::numbered(rows, {{text + '#', "Z#." + text}});
    }
    // With options the columns are the choices of one value per row, while with boxes each column
    // has a key of its own.
    return keys
           + (prefix == "RB" ? choices(rows, count, "RBGValue#") : boxes(rows, count, "CB@Value#"));
}

} // namespace

QList<TypeCase> gridCases()
{
    // One remark for the whole page, locked by number 1. It joins only a plain grid, since
    // remarked brings a NOEDIT of its own.
    const Keys pageRemark{{"TXTValue", "TXT1", Stored},
                          {"NOEDIT", "TXT1.readOnly", Shown, "1", "true"}};
    return {
        {7, remarked(6, 4, 3)},
        {8, plain(6, 3, 3)},
        {27, plain(6, 4, 4)},
        {30, oneBox(6, 4, 3)},
        {31, oneBox(6, 3, 2)},
        {32, threeBoxes(6)},
        {36, remarked(6, 4, 3)},
        {41, plain(4, 4, 4) + pageRemark},
        {43, remarked(6, 3, 2)},
        {44, plain(6, 2, 2)},
        {45, remarked(4, 4, 4) + TypeCase::numbered(4, {{"LabelTXT#Value", "Z#.LabelTXT"}})},
        {48, remarked(8, 5, 4)},
        {81, plain(5, 3, 3)},
        {82, remarked(5, 4, 3)},
        {83, remarked(5, 5, 4)},
        {84, plain(5, 2, 2)},
        {85, remarked(5, 3, 2)},
        {86, remarked(5, 4, 3)},
        {87, threeBoxes(5)},
        {88, oneBox(5, 3, 2)},
        {89, oneBox(5, 4, 3)},
        {93, plain(5, 4, 4)},
        {108, remarked(5, 5, 4)},
        {109, remarked(5, 4, 3)},
        {110, remarked(5, 3, 2)},

        {28, texts(6, 3, "CB") + boxes(6, 3, "CB@Z#")},
        {29, texts(6, 4, "CB") + boxes(6, 4, "CB@Z#Value")},
        {91, texts(5, 4, "CB") + boxes(5, 4, "CB@Z#Value")},
        {92, texts(5, 3, "CB") + boxes(5, 3, "CB@Z#")},

        {56, labelled(4, 2, "RB")},
        {57, labelled(3, 3, "RB")},
        {58, labelled(2, 4, "RB")},
        {59, labelled(2, 1, "CB")},
        {60, labelled(4, 2, "CB")},
        {61, labelled(3, 3, "CB")},
        {62, labelled(2, 4, "CB")},
    };
}
