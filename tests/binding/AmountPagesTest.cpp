/*
 * Works the pages that add up amounts, by number pad, by keyboard and by stepper, and checks the
 * fields and totals on screen as well as the keys written back. Each test shows a page with chosen
 * stored amounts and then runs a script whose steps build on one another. The amounts are small
 * enough to add up by hand.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

// While a field is being edited its text stays as typed, and leaving it brings it to two decimals:
// 2.5 becomes 2.50. The second comma and the dash leave no trace in it. A stored 0.00 gives way to
// an empty field when tapped, while the 0 in row 5 stays.
TEST(AmountPages, TheTotalFollowsEveryKeyAndALeftAmountIsTidied)
{
    PageStand stand;
    stand.show(25, {{"Betrag2", "0.00"}, {"Betrag5", "0"}});
    stand.run(R"(
        expect NumericKey.visible false
        tap PTY.Z2.BetragTXTBut
        expect PTY.Z2.BetragTXT
        tap NumericKey.But2
        tap NumericKey.ButKomma
        tap NumericKey.ButKomma
        tap NumericKey.ButStrich
        tap NumericKey.But5
        expect PTY.Z2.BetragTXT 2.5
        expect PTY.SummeTXT 2.50
        tap PTY.Z5.BetragTXTBut
        expect PTY.Z5.BetragTXT 0
        expect PTY.Z2.BetragTXT 2.50
        expect PTY.Z2.BetragTXT.rightAligned false
        wait 250
        expect PTY.Z2.BetragTXT.rightAligned true
        tap NumericKey.ButDel
        tap NumericKey.ButKomma
        expect PTY.SummeTXT 2.50
        key Tab
        expect NumericKey.visible false
        expect PTY.Z5.BetragTXT 0.00
        key Tab
        type 1,239
        expect PTY.Z6.BetragTXT 1.239
        expect NumericKey.visible true
    )");
    const Keys keys = stand.readBack();
    // The typed 1.239 is written with two decimals as 1.24, which with the 2.50 of row 2 makes
    // 3.74.
    EXPECT_EQ(keys["Betrag6"], "1.24");
    EXPECT_EQ(keys["Summe"], "3.74");
}

TEST(AmountPages, StoredAmountsThatAreNoPlainNumbersNeverSpoilTheTotal)
{
    PageStand stand;
    stand.show(25, {{"Betrag1", "12,5"},
                    {"Betrag2", "NaN"},
                    {"Betrag3", "1e999"},
                    {"Betrag4", "-0.001"},
                    {"Betrag5", "-2"}});
    // The stored comma already counts as the decimal sign, so the typed point is refused.
    stand.run("tap PTY.Z1.BetragTXT\ntype .\nexpect PTY.Z1.BetragTXT 12,5");
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["Betrag1"], "12.50");
    // Text that is no finite number counts as zero, as does the absent Betrag7, and -0.001 must
    // not come back as "-0.00". The total is 12.50 - 2 = 10.50.
    for (const char* zero : {"Betrag2", "Betrag3", "Betrag4", "Betrag7"})
        EXPECT_EQ(keys[zero], "0.00") << zero;
    EXPECT_EQ(keys["Summe"], "10.50");

    // Type 125 does not round to two decimals: 00.10 is written as 0.1, and the total shows the
    // plain sum of two doubles.
    stand.show(125, {{"Betrag1", "00.10"}, {"Betrag2", "0.2"}});
    EXPECT_EQ(stand.readBack()["Betrag1"], "0.1");
    EXPECT_EQ(stand.readBack()["Summe"], "0.30000000000000004");
}

TEST(AmountPages, QuantitiesCountAtOnce)
{
    PageStand stand;
    // The stored quantity 2.9 counts as 2, so row 1 gives 2 x 2.5 = 5.00, and row 2 adds nothing
    // without a quantity. One step up gives 7.50, and 3 x 100 in row 2 brings 307.50.
    stand.show(106, {{"Betrag1", "2.5"}, {"Step1Value", "2.9"}, {"Betrag2", "100"}});
    stand.run(R"(
        expect PTY.SummeTXT 5.00
        tap PTY.Z1.BetragTXT
        tap PTY.Z1.Stepper.ButStepUp
        expect PTY.SummeTXT 7.50
        expect NumericKey.visible false
        tap PTY.Z2.Stepper.TXT
        type 3
        expect PTY.SummeTXT 307.50
    )");
}

TEST(AmountPages, ThePadCoversNeitherTheAmountNorTheTotal)
{
    Keys keys;
    // Long descriptions make the seven rows tall, which puts the last amount low on the page,
    // where the pad could hide it.
    for (int n = 1; n <= 7; ++n)
        keys[QString("Desc%1").arg(n)] = QString("Wand spachteln und streichen, ").repeated(3);
    PageStand stand;
    stand.show(25, keys);
    // A tap fails on what is covered or scrolled away.
    stand.run(R"(
        tap PTY.Z7.BetragTXT
        tap NumericKey.But7
        tap PTY.Z7.BetragTXT
        expect NumericKey.visible true
        tap PTY.SummeTXT
        expect NumericKey.visible false
        expect PTY.Z7.BetragTXT 7.00
    )");
}
