/*
 * Works pages on which options are chosen or boxes ticked, and checks which stored answers are
 * accepted, which rows can be reached and what is written back. Most scripts tap both the small
 * control and its wider button, since either has to lead to the same answer. A tap on something
 * hidden throws Failure, which serves as a check of its own.
 */
#include "support/PageStand.h"
#include "support/SourcePath.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

// Row 4 goes because its text is empty, and its stored tick is written back as false. Row 1 stays
// in spite of its empty text, so that one can be typed. Row 3 is tapped twice and ends unticked,
// and the stored "1" in row 5 is no "true".
TEST(ChoicePages, OnlyAnEmptyTextHidesARowAndItsTickIsLost)
{
    PageStand stand;
    stand.show(35, {{"Desc1", ""}, {"Desc4", ""}, {"CB4Value", "true"}, {"CB5Value", "1"}});
    stand.run(R"(
        expect PTY.Z4.visible false
        tap PTY.Z1.CBDesc
        type Markise
        tap PTY.Z2.CBBut
        tap PTY.Z3.CB
        tap PTY.Z3.CBBut
    )");
    EXPECT_THROW(stand.run("tap PTY.Z4.CB"), Failure);
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["Desc1"], "Markise");
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(keys[QString("CB%1Value").arg(n)], n == 2 ? "true" : "false") << n;
}

// The written number is the type's preselection, 0 for some types and 1 for others. A stored
// number must match an option exactly, so "02" does not choose option 2.
TEST(ChoicePages, AStoredNumberWithoutAnOptionLeavesThePreselection)
{
    const struct {
        int typ;
        const char* stored;
        const char* written;
    } cases[] = {{1, "7", "0"}, {94, "", "0"}, {23, "4", "0"}, {16, "0", "1"}, {17, "02", "1"}};
    PageStand stand;
    for (const auto& [typ, stored, written] : cases) {
        stand.show(typ, {{"RBValue", stored}});
        EXPECT_EQ(stand.readBack()["RBValue"], written) << typ;
    }
}

// The scripts contain no drag, and a tap fails on what is scrolled away, so reaching row 14 or row
// 8 shows that the page fits the screen.
TEST(ChoicePages, TheDensestTypesAreWorkedToTheirLastRowWithoutScrolling)
{
    PageStand stand;
    const ProtocolDocument& demo = stand.openPageTypes();
    for (const char* page : {"typ49", "typ50"}) {
        stand.show(demo.GetPage(page));
        stand.run(R"(
            tap PTY.Z1.RB
            tap PTY.Z14.RBBut
            tap PTY.Z14.RB
            expect PTY.Z1.RB false
            expect PTY.RBGroupValue 14
        )");
    }
    stand.show(demo.GetPage("typ55"));
    // Type 55 has two groups and a column of boxes side by side. Three taps in different rows must
    // each reach their own column and leave the others alone.
    stand.run(R"(
        tap PTY.Z8.RB
        tap PTY.Z4S1.RBBut
        tap PTY.Z8S2.CBBut
        expect PTY.RBGroup1Value 8
        expect PTY.RBGroup2Value 4
        expect PTY.Z8S2.CB true
    )");
}

TEST(ChoicePages, ScrollingALongPageChangesNoAnswer)
{
    const QString text = QString("Ein langer Absatz. ").repeated(50);
    PageStand stand;
    stand.show(39, {{"Desc1", text}, {"Desc2", text}, {"Desc3", text}, {"RBValue", "1"}});
    // The finger moves up by 800 in several steps. None of it may count as a tap on an option it
    // passes, and the third option must answer a tap afterwards.
    stand.run(R"(
        drag 68,1000 68,950 68,900 68,600 68,200
        expect PTY.RBGroupValue 1
        tap PTY.Z3.RBBut
        expect PTY.RBGroupValue 3
    )");
}

// NOEDIT "1" locks the first text in both columns, while the second ones can still be picked or
// typed. Afterwards the new texts are stored, but the box is unticked and the group's value is
// still 0.
TEST(ChoicePages, TypingOrPickingAGroupsTextChoosesNothing)
{
    const Keys given{{"AUSWAHL2", "Grillrost"}, {"NOEDIT", "1"}, {"RB5G1Desc", ""}};
    PageStand stand;
    stand.show(111, given);
    stand.run(R"(
        expect PTY.Z1.RBDesc.readOnly true
        expect PTY.Z1S2.CBDesc.readOnly true
        tap PTY.Z2S2.AUSWAHL
        tap AlertSystem.D.0
        tap PTY.Z2.RBDesc
        type Gasherd
    )");
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["CB2Desc"], "Grillrost");
    EXPECT_EQ(keys["CB2Value"], "false");
    EXPECT_EQ(keys["RB2G1Desc"], "Gasherd");
    EXPECT_EQ(keys["RBG1Value"], "0");

    // The same keys on type 69 leave the first text open to typing.
    stand.show(69, given);
    stand.run("tap PTY.Z1.RBDesc\ntype frei");
    EXPECT_EQ(stand.readBack()["RB1G1Desc"], "frei");
}

TEST(ChoicePages, YesOrNoStartsOnYesAndTakesANameAndAPhoto)
{
    PageStand stand;
    // No option has the number 0, so the page falls back to 1, and the second button then makes it
    // 2.
    stand.show(138, {{"RBValue", "0"}});
    // The picture is set before the photo field is tapped. The script later waits until idle,
    // because the file has to exist when the keys are checked.
    stand.run("camera " + sourcePath("demo/pictures/Lageplan.png"));
    stand.run(R"(
        expect PTY.RBGroupValue 1
        tap PTY.RBBut2
        tap PTY.TXT
        key Tab
        type Anna
        tap PTY.Foto
        wait idle
    )");
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["RBValue"], "2");
    EXPECT_EQ(keys["Vorname"], "Anna");
    EXPECT_TRUE(QFile::exists(QUrl(keys["Foto"]).toLocalFile())) << keys["Foto"];
}

// The same type can differ from field to field: on type 16 RBDesc takes markup and RB1Desc does
// not.
TEST(ChoicePages, MarkupCountsOnlyWhereATypeAllowsIt)
{
    const struct {
        int typ;
        QString member;
        const char* html;
    } cases[] = {{1, "Z1.RBDesc", "false"},  {39, "Z1.RBDesc", "true"}, {40, "Z1.RBDesc", "true"},
                 {15, "Z1.Desc", "true"},    {16, "RBDesc", "true"},    {16, "RB1Desc", "false"},
                 {56, "Z1.RB1Desc", "true"}, {56, "Z1.Desc", "false"},  {60, "Z1.Desc", "true"},
                 {60, "Z1.CB1Desc", "false"}};
    PageStand stand;
    for (const auto& [typ, member, html] : cases) {
        stand.show(typ, {});
        EXPECT_EQ(stand.value("PTY." + member + ".html"), html) << typ << ' ' << member;
    }
}
