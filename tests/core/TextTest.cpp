/*
 * Checks the date texts at the edges of the year and the reading of typed amounts of money.
 */
#include "core/text/Dates.h"
#include "core/text/Values.h"
#include "support/Testing.h"

TEST(Dates, SpeakGermanAndCountWeeksFromMonday)
{
    using namespace dates;
    const auto all = [](QDate date) {
        QStringList texts;
        for (const auto text : {GetTimeStamp, GetWochenTagName, GetWochenTagNr, GetMonatName,
                                GetWochenNr, GetJahrTagNr, GetSchaltjahr, GetPerformance})
            texts += text(QDateTime(date, QTime(21, 7, 3, 50)));
        return texts.join(' ');
    };
    EXPECT_EQ(all({2026, 3, 1}), "21070301032026 Sonntag 7 März 9 60 0 03.0500");
    // This Friday still belongs to week 53 of 2020, while the last day of 2024 below already lies
    // in week 1 of 2025.
    EXPECT_EQ(all({2021, 1, 1}), "21070301012021 Freitag 5 Januar 53 1 0 03.0500");
    EXPECT_EQ(all({2024, 12, 31}), "21070331122024 Dienstag 2 Dezember 1 366 1 03.0500");
}

TEST(Values, CashGivesTwoDecimalsOrNothing)
{
    // The sign is dropped, later commas are ignored, and halves round up in decimal: 1,005 gives
    // 1.01, where a binary double would fall just short. A point together with a comma gives
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"12,5 €", "12.50"},  {"", "0.00"},      {"-3", "3.00"},
        {",5", "0.50"},       {"007.", "7.00"},  {"1,005", "1.01"},
        {"99,995", "100.00"}, {"0,004", "0.00"}, {"1,2,3", "1.23"},
        {"1.234,56", ""},     {",", ""},         {"1234567,5", "1234567.50"},
    };
    for (const auto& [typed, amount] : cases)
        EXPECT_EQ(values::Cash(typed), amount) << typed;
}
