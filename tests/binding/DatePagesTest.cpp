/*
 * Works the date, time and stopwatch pages by their buttons against a clock set by the script, and
 * compares the text written back. Stored values may be short, out of range or empty, and each test
 * states what the page makes of them.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

TEST(DatePages, EachButtonStepsItsOwnPartAndNothingCarries)
{
    struct Case {
        int typ;
        QString key, stored, buttons, expected;
    };
    // Each part wraps within its own range: 31.12.2023 with day and month stepped up gives
    // 01.01.2023, in the same year. The result need not exist in the calendar, as 31.02.2023
    // shows. On types 98 and 99 a final 2, as in Down12, means the second value, so one row of
    // taps serves both keys.
    const Case cases[] = {
        {42, "Datum", "31.12.2023", "Up1 Up2", "01.01.2023"},
        {42, "Datum", "1.3.2024", "Down1 Down2 Down3", "31.02.2023"},
        {42, "Datum", "45.13.2024", "Down1 Up2", "44.01.2024"},
        {53, "Uhrzeit", "23:59:00", "Up11 Up12 Down13", "00:00:59"},
        {54, "Uhrzeit", "30:5", "Down11", "29:05:00"},
        {66, "Uhrzeit", "00:15:45", "Down11 Up1", "23:15:00"},
        {98, "DatumVon", "10.10.2020", "Up1 Up2 Up3 Down12 Down22 Down32", "11.11.2021"},
        {98, "DatumBis", "10.10.2020", "Up1 Up2 Up3 Down12 Down22 Down32", "09.09.2019"},
        {99, "UhrzeitVon", "10:10:00", "Up1 Up2 Down12 Down22", "11:11:00"},
        {99, "UhrzeitBis", "10:10:00", "Up1 Up2 Down12 Down22", "09:09:00"},
        {124, "Datum", "01.2024", "Down2 Up3", "12.2025"},
    };
    PageStand stand;
    for (const Case& c : cases) {
        stand.show(c.typ, {{c.key, c.stored}});
        for (const QString& button : c.buttons.split(' '))
            stand.run("tap PTY.ButStep" + button);
        EXPECT_EQ(stand.readBack()[c.key], c.expected) << c.stored << " on " << c.typ;
    }
}

TEST(DatePages, OnlyDefTurnsAnEmptyValueIntoThePresent)
{
    PageStand stand;
    stand.run("date 29.02.2028 14:07:09");
    // The stored date wins over the present, and the empty time is filled from the clock.
    stand.show(53, {{"Datum", "5.3.2021"}, {"Def", "true"}});
    stand.run("expect PTY.TagTXT 5\nexpect PTY.MonatTXT März\nexpect PTY.Zeit 14:07:09");
    EXPECT_EQ(stand.readBack()["Datum"], "05.03.2021");

    stand.show(124, {{"Def", "1"}});
    EXPECT_EQ(stand.readBack()["Datum"], "02.2028");

    // "True" with a capital letter does not count as set, so the empty values stay empty.
    stand.show(66, {{"Def", "True"}});
    stand.run("expect PTY.JahrTXT --");
    EXPECT_EQ(stand.readBack(),
              Keys({{"Def", "True"}, {"Datum", ""}, {"DatumLeap", ""}, {"Uhrzeit", ""}}));
    // A step on an empty date starts from today, 29.02.2028, and gives the 28th. The time has not
    // been touched and remains empty.
    stand.run("tap PTY.ButStepDown1");
    EXPECT_EQ(
        stand.readBack(),
        Keys({{"Def", "True"}, {"Datum", "28.02.2028"}, {"DatumLeap", "1"}, {"Uhrzeit", ""}}));
}

TEST(StopwatchPages, CountOnFromTheStoredTime)
{
    PageStand stand;
    stand.show(47, {{"TimerS", "3599.5"}});
    // The display cuts off fractions, so 3599.5 reads 00:59:59. The second tap on start neither
    // pauses nor restarts: 600 and 400 ms make one second, hence 3600.5. The waits before the
    // start and after the stop add nothing.
    stand.run(R"(
        wait 2000
        expect PTY.TI 00:59:59
        tap PTY.ButStart
        wait 600
        tap PTY.ButStart
        wait 400
        expect PTY.TI 01:00:00
        tap PTY.ButStop
        wait 2000
    )");
    EXPECT_EQ(stand.readBack()["TimerS"], "3600.5");
    // Reset also ends the running count, or the wait would leave 2 instead of 0.
    stand.run("tap PTY.ButStart\ntap PTY.ButReset\nwait 2000");
    EXPECT_EQ(stand.readBack()["TimerS"], "0");

    // A stored time that is no number counts from 0.
    stand.show(47, {{"TimerS", "lang"}});
    stand.run("tap PTY.ButStart\nwait 3000");
    EXPECT_EQ(stand.readBack()["TimerS"], "3");
}
