/*
 * Lists, for the pages with options, check boxes or both, which keys each type takes and where the
 * view shows them. Small builders make the keys of one kind of row and are joined with +, so that
 * types differing only in row count or extras share them. choiceCases then pairs each type number
 * with its keys.
 */
#include "binding/TypeCase.h"

namespace {

using enum TypeCase::Key::Use;
using Keys = TypeCase::Keys;

// With no value given, the key's own default applies. It holds the "#" of the name too, so
// numbered turns it into a different text for each row: Desc3 gets "Text von Desc3".
Keys texts(int count, const QString& name, const QString& member, TypeCase::Key::Use use = Shown)
{
    return TypeCase::numbered(count, {{name, member, use}});
}

// The last option is the chosen one, which shows that none is missing.
Keys chosen(int last, const QString& name, const QString& member)
{
    // The key stores the number while the member shows true: for 6 and "Z%1.RB" the value is 6 and
    // Z6.RB must be true. The place is marked %1 because only one row is meant, not one key per
    // row.
    return {{name, member.arg(last), Stored, QString::number(last), "true"}};
}

Keys optionRows(int count)
{
    return texts(count, "Desc#", "Z#.RBDesc") + chosen(count, "RBValue", "Z%1.RB");
}

Keys checkRows(int count, const QString& description = "Z#.CBDesc")
{
    return texts(count, "Desc#", description) + TypeCase::ticks(count, "CB#Value", "Z#.CB");
}

Keys mustRows(int count)
{
    // The 0 for CB2Must shows as true, so it does not switch the mark off as false does.
    return checkRows(count, "Z#.Desc")
           + Keys{{"CB1Must", "Z1.CBMust.visible", Shown, "false"},
                  {"CB2Must", "Z2.CBMust.visible", Shown, "0", "true"}};
}

Keys withOwnRow(Keys rows)
{
    // The first row can be edited by the user, so its text must also be read back. This relies on
    // the builders putting Desc1 first and on rows not being empty.
    rows.first().use = Stored;
    return rows
           + Keys{{"AUSWAHL", "Z1.AUSWAHL.AuswahlDaten"},
                  {"NOEDIT", rows.first().member + ".readOnly", Shown, "1", "true"}};
}

Keys pageOptions(int count)
{
    return texts(count, "RB#Desc", "RB#Desc") + chosen(count, "RBValue", "RB%1");
}

Keys groups(int first, int second, int checks, TypeCase::Key::Use use = Shown)
{
    // Type 100 has no first group. Without the test for zero, chosen would ask for a member Z0.RB
    // that no row provides.
    return texts(3, "Label#", "Label#TXT") + texts(first, "RB#G1Desc", "Z#.RBDesc", use)
           + (first > 0 ? chosen(first, "RBG1Value", "Z%1.RB") : Keys())
           + texts(second, "RB#G2Desc", "Z#S1.RBDesc") + chosen(second, "RBG2Value", "Z%1S1.RB")
           + texts(checks, "CB#Desc", "Z#S2.CBDesc", use)
           + TypeCase::ticks(checks, "CB#Value", "Z#S2.CB");
}

Keys yesOrNo(const QStringList& photoEndings)
{
    Keys keys = Keys{{"TXT", "TXT", Stored}} + chosen(2, "RBValue", "RB%1");
    // Each ending adds one photo with its overlay: 1 and 2 give Foto1, Overlay1, Foto2 and
    // Overlay2.
    for (const QString& ending : photoEndings) {
        keys.append({"Foto" + ending, "Foto" + ending + ".FilePicture", Stored});
        keys.append({"Overlay" + ending, "Foto" + ending + ".Overlay", Stored});
    }
    return keys;
}

} // namespace

QList<TypeCase> choiceCases()
{
    const Keys question{{"RBDesc", "RBDesc"}};
    return {
        {1, optionRows(6)},
        {34, withOwnRow(optionRows(6))},
        {39, optionRows(3)},
        {40, optionRows(2)},
        {49, withOwnRow(optionRows(14))},
        {50, optionRows(14)},
        {94, optionRows(6) + texts(6, "SubDesc#", "Z#.RBSubDesc")},

        {2, checkRows(6)},
        {15, mustRows(3)},
        {33, checkRows(8)},
        {35, withOwnRow(checkRows(6))},
        {51, withOwnRow(checkRows(14))},
        {52, checkRows(14)},
        {79, mustRows(2)},
        {95, checkRows(6) + texts(6, "SubDesc#", "Z#.CBSubDesc")},

        {16, question + pageOptions(2)},
        {17, question + pageOptions(3)},
        {23, checkRows(5) + pageOptions(3)},

        {107, yesOrNo({""})},
        {138,
         yesOrNo({""}) + Keys{{"Vorname", "Vorname", Stored}, {"Nachname", "Nachname", Stored}}},
        {144, yesOrNo({"1", "2"})},

        {24, groups(5, 3, 3)},
        {55, groups(8, 4, 8)},
        {69, groups(5, 3, 3, Stored)},
        {100, groups(0, 3, 7) + Keys{{"Desc", "Desc"}, {"SubDesc", "SubDesc"}}},
        {111, groups(5, 3, 3, Stored) + texts(5, "AUSWAHL#G1", "Z#.AUSWAHL.AuswahlDaten")
                  + texts(3, "AUSWAHL#", "Z#S2.AUSWAHL.AuswahlDaten")},
    };
}
