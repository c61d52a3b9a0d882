/*
 * Works pages whose rows each hold several options, boxes or a remark, and checks that rows do not
 * affect each other. Scripts do most of the tapping; one test moves a finger step by step to end a
 * touch outside a box. What hidden parts write back differs between page types, so the tests name
 * it case by case.
 */
#include "drive/Hand.h"
#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/Testing.h"
#include "ui/widgets/CheckBox.h"

using Keys = PageStand::Keys;

// Options exclude each other and stay chosen on a second tap, while boxes in the same row are
// ticked side by side. The stored "TRUE" is no tick, and the 3 in row 3 has no option, so that row
// falls back to 1.
TEST(GridPages, OptionsExcludeEachOtherOnlyWithinTheirRow)
{
    PageStand stand;
    stand.show(32, {{"RBZ2Value", "2"}, {"RBZ3Value", "3"}, {"CB1Z1Value", "TRUE"}});
    stand.run(R"(
        tap PTY.Z1.CB2
        tap PTY.Z1.RB2
        tap PTY.Z1.RB2
        tap PTY.Z1.CB3
        expect PTY.Z1.RB1 false
        expect PTY.Z1.RBGroupValue 2
        expect PTY.Z1.CB1 false
        expect PTY.Z1.CB2 true
        expect PTY.Z1.CB3 true
        expect PTY.Z2.RBGroupValue 2
        expect PTY.Z3.RBGroupValue 1
    )");
}

TEST(GridPages, ABoxTicksOnlyWhereTheFingerIsLifted)
{
    PageStand stand;
    stand.show(32, {});
    const auto& box = *stand.root().find<CheckBox>("PTY.Z1.CB2");
    const QPointF middle = viewLookup::touchPoint(stand.app().window(), box);
    Hand hand(stand);
    // Leaves the box sideways, upwards and downwards, since a movement along the page could also
    // be taken for scrolling. The button must not stay pressed either.
    for (const QPointF away : {QPointF(90, 0), QPointF(0, -300), QPointF(0, 300)}) {
        hand.down(middle);
        EXPECT_TRUE(box.BUT->isDown());
        hand.moveTo(middle + away);
        hand.up();
        EXPECT_FALSE(box.BUT->isDown()) << away.x() << ", " << away.y();
        EXPECT_FALSE(box.State()) << away.x() << ", " << away.y();
    }
    // Shows that the box does react to a plain tap, without which the checks above would prove
    // little.
    stand.run("tap PTY.Z1.CB2");
    EXPECT_TRUE(box.State());
}

TEST(GridPages, RemarksAreTypedOrPickedAndAHiddenRowIsReset)
{
    PageStand stand;
    stand.show(48,
               {{"Desc2", ""}, {"RB2Value", "3"}, {"TXT2Value", "alt"}, {"AUSWAHL8", "Kratzer"}});
    // Tab goes from row 1 straight to row 3, because row 2 is hidden by its empty text. Its answer
    // 3 returns to 1 and its remark is emptied.
    stand.run(R"(
        tap PTY.Z8.AUSWAHL
        tap AlertSystem.D.0
        tap PTY.Z1.TXT
        type eins
        key Tab
        type drei
    )");
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["TXT1Value"], "eins");
    EXPECT_EQ(keys["RB2Value"], "1");
    EXPECT_EQ(keys["TXT2Value"], "");
    EXPECT_EQ(keys["TXT3Value"], "drei");
    EXPECT_EQ(keys["TXT8Value"], "Kratzer");
}

TEST(GridPages, OnlyTheBarePromptOfThePageRemarkGivesWay)
{
    PageStand stand;
    // A tap clears the field when the prompt is its whole text. With "folgt" after it, the text
    // counts as the user's own and stays.
    for (const QString text : {"(Bemerkung)", "(Bemerkungen)", "(Bemerkung) folgt"}) {
        stand.show(41, {{"TXTValue", text}});
        stand.run("tap PTY.TXT1");
        EXPECT_EQ(stand.readBack()["TXTValue"], text.endsWith("folgt") ? text : "");
    }
}

// In row 1 the empty third caption hides that option, yet its stored 3 is written back. In row 2
// the first caption is empty, so the whole row goes and its 2 becomes 1.
TEST(LabelledGridPages, AHiddenOptionKeepsItsAnswerAndAnEmptyFirstOneHidesTheRow)
{
    PageStand stand;
    stand.show(57, {{"RB3Desc1", ""}, {"RBGValue1", "3"}, {"RB1Desc2", ""}, {"RBGValue2", "2"}});
    stand.run(R"(
        expect PTY.Z1.RBBut3.visible false
        expect PTY.Z2.visible false
        tap PTY.Z3.RBBut2
    )");
    EXPECT_THROW(stand.run("tap PTY.Z1.RB3"), Failure);
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["RBGValue1"], "3");
    EXPECT_EQ(keys["RBGValue2"], "1");
    EXPECT_EQ(keys["RBGValue3"], "2");
}

TEST(LabelledGridPages, AnEmptyCaptionHidesOnlyItsBox)
{
    PageStand stand;
    stand.show(60, {{"CB1Desc1", ""}, {"CB1Value1", "true"}, {"Desc2", ""}, {"CB2Value2", "true"}});
    stand.run("tap PTY.Z1.CBBut2");
    EXPECT_THROW(stand.run("tap PTY.Z1.CBBut1"), Failure);
    // keys("true") lists the keys with that value, so this also proves that the ticks of the
    // hidden box and of the hidden row 2 are gone. The last digit is the row: CB2Value1 is the
    // second box of row 1.
    EXPECT_EQ(stand.readBack().keys("true"), QStringList{"CB2Value1"});
}
