/*
 * Lists the bindings expected of the types that deal with numbers, amounts, dates and times. Small
 * helpers build the key blocks for a given number of rows, and numberCases joins them with single
 * keys into one TypeCase per type number. Some expected results are computed from the other values
 * of the same case, so an input and its result have to be changed together.
 */
#include "binding/TypeCase.h"

namespace {

using enum TypeCase::Key::Use;
using Key = TypeCase::Key;
using Keys = TypeCase::Keys;

Keys meter(int fields)
{
    return TypeCase::numbered(fields, {{"TXT#", "TXT#", Stored}})
           + Keys{{"Foto", "Foto.FilePicture", Stored, "file:///zaehler.jpg"},
                  {"Overlay", "Foto.Overlay", Stored}};
}

// The total must suit both the seven amounts and the rest of the case. With #.50 the rows hold
// 1.50 to 7.50 and add up to 31.50. Type 106 adds counts(7), so each amount is taken as often as
// its row number: 1 * 1.50 + 2 * 2.50 up to 7 * 7.50 gives 154.00.
Keys amounts(const QString& amount, const QString& total)
{
    return TypeCase::numbered(7, {{"Desc#", "Z#.DescTXT", Stored},
                                  {"Betrag#", "Z#.BetragTXT", Stored, amount},
                                  {"AUSWAHL#", "Z#.AUSWAHL.AuswahlDaten"}})
           + Keys{{"Summe", "SummeTXT", Computed, total}};
}

Keys counts(int rows)
{
    return TypeCase::numbered(rows, {{"Step#Value", "Z#.Stepper.Val", Stored, "#"}});
}

Keys sliders()
{
    // The sixth row differs from the others: Z6 carries the five labels and its value sits in a
    // text field, so it is appended as a key of its own.
    Keys keys = TypeCase::numbered(6, {{"Desc#", "Z#.Desc"}})
                + TypeCase::numbered(
                    5, {{"Label#", "Z6.Label#"}, {"Slider#Value", "Z#.SliderValue", Stored, "#"}});
    return keys << Key{"Slider6Value", "Z6.S.TXT", Stored, "3"};
}

} // namespace

QList<TypeCase> numberCases()
{
    const Keys options{{"RBValue", "RB.RBGroupValue", Stored, "3"},
                       {"AUSWAHL", "AUSWAHL.AuswahlDaten"}};
    const Key Desc{"Desc", "Desc"};
    const Key date{"Datum", "Datum", Stored, "05.03.2024"};
    // Goes with date: 2024 is a leap year, so a case that uses leap needs date beside it.
    const Key leap{"DatumLeap", "DatumLeap", Computed, "1"};
    const Key seconds{"Uhrzeit", "Zeit", Stored, "07:05:09"};
    const Key minutes{"Uhrzeit", "Zeit", Stored, "07:05:00"};

    // The timer of type 47 drops whole days and the fraction: 90061.5 seconds are 86400 + 3661.5,
    // which leaves 01:01:01.
    return {
        {6, meter(3)},
        {37, meter(4)},
        {104, meter(5)},
        {67, meter(3) + options},
        {68, meter(4) + options},
        {105, meter(5) + options},

        {25, amounts("#.50", "31.50")},
        {106, amounts("#.50", "154.00") + counts(7)},
        {125, amounts("#.5", "31.5")},
        {22, counts(5)
                 + TypeCase::numbered(5, {{"Desc#", "Z#.Desc"},
                                          {"TXT#", "Z#.TXT", Stored},
                                          {"AUSWAHL#", "Z#.AUSWAHL.AuswahlDaten"}})},
        {63, counts(3) + TypeCase::numbered(3, {{"Desc#", "Z#.Desc"}})},
        {20, sliders()},

        {42, {Desc, date, leap}},
        {53, {Desc, date, leap, seconds}},
        {54, {Desc, seconds}},
        {65, {Desc, minutes}},
        {66, {Desc, date, leap, minutes}},
        {98,
         {Desc,
          {"DatumVon", "Datumvon", Stored, "01.09.2017"},
          {"DatumBis", "Datumbis", Stored, "31.02.2100"},
          {"DatumVonLeap", "Datumvonleap", Computed, "0"},
          {"DatumBisLeap", "Datumbisleap", Computed, "1"}}},
        {99,
         {Desc,
          {"UhrzeitVon", "Zeitvon", Stored, "18:30:00"},
          {"UhrzeitBis", "Zeitbis", Stored, "09:15:00"}}},
        {124,
         {Desc,
          {"Datum", "Datum", Stored, "03.2024"},
          {"Monat", "SelMonat", Computed, "3"},
          {"MonatName", "SelMonatName", Computed, "März"},
          {"Jahr", "SelJahr", Computed, "2024"},
          {"Leap", "SelLeap", Computed, "1"}}},
        {47, {{"TimerS", "TI", Stored, "90061.5", "01:01:01"}}},
    };
}
