/*
 * Lists the bindings expected of the text types: single fields, numbered rows of text and address
 * forms. The helpers rows, fields and remarks build the repeated keys, and the returned list pairs
 * them with type numbers. Type 0 stands there with no keys.
 */
#include "binding/TypeCase.h"

QList<TypeCase> textCases()
{
    using enum TypeCase::Key::Use;
    using Keys = TypeCase::Keys;

    // The read-only key goes to the last row: six rows give Z6.TXT.readOnly with the input 6. A
    // wrong row count would thus miss its field as well.
    const auto rows = [](int count, const QString& textKey, const QString& description) {
        return TypeCase::numbered(count, {{textKey, "Z#.TXT", Stored},
                                          {"Desc#", "Z#." + description},
                                          {"AUSWAHL#", "Z#.AUSWAHL.AuswahlDaten"}})
               + Keys{{"NOEDIT", QString("Z%1.TXT.readOnly").arg(count), Shown,
                       QString::number(count), "true"}};
    };
    // Puts five common names before the given ones and appends TXT to each. The names must be
    // parted by exactly one space, since split keeps empty parts and a second space would yield a
    // key called just TXT.
    const auto fields = [](const QString& names) {
        Keys keys;
        for (const QString& name : ("Vorname Nachname Strasse PLZ Wohnort " + names).split(' '))
            keys.append({name + "TXT", name + "TXT", Stored});
        return keys;
    };
    const Keys remarks = TypeCase::numbered(4, {{"Desc#", "Z#.CBDesc"}, {"TXT#", "Z#.TXT", Stored}})
                         + TypeCase::ticks(4, "CB#Value", "Z#.CB");
    const TypeCase::Key pickList{"AUSWAHL", "AUSWAHL.AuswahlDaten"};
    const TypeCase::Key locked{"NOEDIT", "TXT.readOnly", Shown, "1", "true"};

    return {
        {4, {{"TXTValue", "TXT", Stored}, locked}},
        {11, {{"TXTValue", "TXT", Stored}, {"Desc", "TXTDesc"}, pickList, locked}},
        {12, {{"TXTValue", "TXT", Stored}, {"Desc", "TXTDesc"}, locked}},
        {78, {{"TXT", "TXT", Stored}, {"Desc", "Desc"}, pickList, locked}},
        {3, rows(6, "TXT#Value", "TXTDesc")},
        {10, rows(10, "TXT#", "Desc")},
        {13, rows(5, "TXT#Value", "Desc")},
        {90,
         rows(6, "TXT#Value", "TXTDesc") + TypeCase::numbered(6, {{"SubDesc#", "Z#.TXTSubDesc"}})},
        {137, rows(8, "TXT#", "Desc")},

        {18, {{"HeadTXT", "HeadTXT"}, {"TitelTXT", "TitelTXT"}, {"SubTXT", "SubTXT"}}},
        {38, {{"Desc1", "TXTDesc1"}, {"Desc2", "TXTDesc2"}}},
        {64, {{"TXTValue", "TXT"}}},
        {0, {}},

        {9, fields("Telefon Email")},
        {21, fields("Email") + Keys{{"Desc", "Desc"}, {"RBValue", "RB2", Stored, "2", "true"}}},
        {26, fields("Telefon Kontonummer Bankleitzahl") + remarks},
        {101, fields("Telefon IBAN SWIFT") + remarks},
    };
}
