#include "pages/dates/DatePage.h"

std::span<const DatePage::Type> DatePage::types()
{
    using enum DateField::Part;
    using enum Label::Format;
    using Value = DateValue::Type;
    constexpr auto leap = &DateValue::GetSchaltjahr;

    // Each part of a value stands with the number of its two buttons.
    // clang-format off
    static const Value date     {"Datum",      {{Tag, 1}, {Monat, 2}, {Jahr, 3}}};
    static const Value month    {"Datum",      {{Monat, 2}, {Jahr, 3}}};
    static const Value seconds  {"Uhrzeit",    {{Stunde, 11}, {Minute, 12}, {Sekunde, 13}}};
    static const Value minutes  {"Uhrzeit",    {{Stunde, 11}, {Minute, 12}}};
    static const Value fromDate {"DatumVon",   {{Tag, 1},  {Monat, 2},  {Jahr, 3}},  "1", "Von"};
    static const Value toDate   {"DatumBis",   {{Tag, 12}, {Monat, 22}, {Jahr, 32}}, "2", "Bis"};
    static const Value fromTime {"UhrzeitVon", {{Stunde, 1},  {Minute, 2}},          "1", "Von"};
    static const Value toTime   {"UhrzeitBis", {{Stunde, 12}, {Minute, 22}},         "2", "Bis"};

    static const Result Datum     {"Datum",     "Datum",     0};
    static const Result DatumLeap {"DatumLeap", "DatumLeap", 0, leap};

    static const Type table[] = {
        // typ  description  values              results
        {   42, Html,        {date},             {Datum, DatumLeap} },
        {   53, Plain,       {date, seconds},    {Datum, {"Uhrzeit", "Zeit", 1}, DatumLeap} },
        {   66, Plain,       {date, minutes},    {Datum, {"Uhrzeit", "Zeit", 1}, DatumLeap} },
        {   54, Html,        {seconds},          {{"Uhrzeit", "Zeit", 0}} },
        {   65, Html,        {minutes},          {{"Uhrzeit", "Zeit", 0}} },
        {   98, Plain,       {fromDate, toDate}, {{"DatumVon", "Datumvon", 0},
                                                  {"DatumBis", "Datumbis", 1},
                                                  {"DatumVonLeap", "Datumvonleap", 0, leap},
                                                  {"DatumBisLeap", "Datumbisleap", 1, leap}} },
        {   99, Plain,       {fromTime, toTime}, {{"UhrzeitVon", "Zeitvon", 0},
                                                  {"UhrzeitBis", "Zeitbis", 1}} },
        {  124, Html,        {month},            {Datum,
                                                  {"Monat", "SelMonat", 0, &DateValue::month},
                                                  {"MonatName", "SelMonatName", 0, &DateValue::monthName},
                                                  {"Jahr", "SelJahr", 0, &DateValue::year},
                                                  {"Leap", "SelLeap", 0, leap}} },
    };
    // clang-format on
    return table;
}

DatePage::DatePage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , Desc(add<Label>("Desc", type.description))
{
    for (const DateValue::Type& valueType : type.values) {
        values.append(new DateValue(this, valueType));
        connect(values.last(), &DateValue::changed, this, &DatePage::calcResults);
    }
}

void DatePage::calcResults()
{
    for (const Result& result : type.results) {
        const DateValue& value = *values[result.value];
        setProperty(result.property, value.isEmpty() ? QString() : (value.*result.read)());
    }
}
