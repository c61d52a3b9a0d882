/*
 * Checks text fields and what works on them: pick lists, the Tab order, paragraphs, and the ticks
 * and prompts of the person pages. Each test shows a page with prepared keys, plays a script and
 * compares either the members seen on the way or the keys from readBack. Pick lists open in the
 * shared AlertSystem dialog, so an answer has to find its way back to the field that asked.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

TEST(TextPages, PickListReplacesAppendsAndClears)
{
    PageStand stand;
    stand.show(3, {{"TXT2Value", "Wand"}, {"AUSWAHL2", "feucht~~Bad"}, {"NOEDIT", "~11~3~"}});
    // The empty option between the two tildes keeps its place, so Bad is number 2. One choice of
    // mode appends with a space, another with a comma, and each new opening returns to replacing.
    // That is why the last pick leaves Bad alone.
    stand.run(R"(
        expect PTY.Z1.AUSWAHL.visible false
        expect PTY.Z2.AUSWAHL.AuswahlTarget PTY.Z2.TXT
        tap PTY.Z2.AUSWAHL
        expect AlertSystem.D.2.ButLabel Bad
        tap AlertSystem.AWRB2
        tap AlertSystem.D.0
        expect PTY.Z2.TXT Wand feucht
        tap PTY.Z2.AUSWAHL
        expect AlertSystem.AWRB1 true
        tap AlertSystem.AWRBBut3
        tap AlertSystem.D.2
        expect PTY.Z2.TXT Wand feucht, Bad
        tap PTY.Z2.AUSWAHL
        tap AlertSystem.ButAuswahlCancel
        expect PTY.Z2.TXT Wand feucht, Bad
        tap PTY.Z2.AUSWAHL
        tap AlertSystem.AWBut1
        expect PTY.Z2.TXT
        tap PTY.Z2.AUSWAHL
        tap AlertSystem.D.2
        expect dialog Aus
    )");
    EXPECT_EQ(stand.readBack()["TXT2Value"], "Bad");
}

TEST(TextPages, AnUnansweredPickListGetsNoLaterAnswer)
{
    PageStand stand;
    stand.show(10, {{"AUSWAHL1", "eins"}, {"AUSWAHL2", "zwei"}});
    // The first list is left through the question and never answered. The answer to the second
    // list must reach only its own field.
    stand.run(R"(
        tap PTY.Z1.AUSWAHL
        key Back
        tap AlertSystem.ButNein
        expect dialog Aus
        tap PTY.Z2.AUSWAHL
        tap AlertSystem.D.0
        expect PTY.Z1.TXT
        expect PTY.Z2.TXT zwei
    )");
}

TEST(TextPages, ALongPickListScrollsWithoutChoosing)
{
    QStringList options;
    for (int i = 0; i < 20; ++i)
        options.append(QString("Text %1").arg(i));
    PageStand stand;
    stand.show(11, {{"AUSWAHL", options.join('~')}});
    stand.run("tap PTY.AUSWAHL");
    // The last option is still out of sight, so the tap fails. After the drag, which must not
    // choose an option itself, the same tap works.
    EXPECT_THROW(stand.run("tap AlertSystem.D.19"), Failure);
    stand.run(R"(
        drag 400,900 400,850 400,800 400,500 400,200
        tap AlertSystem.D.19
        expect PTY.TXT Text 19
    )");
}

TEST(TextPages, TabSkipsHiddenAndLockedRows)
{
    PageStand stand;
    // An empty Desc2 hides row 2, and NOEDIT locks row 3. The 11 in that list must not be taken
    // for row 1, which stays open for typing.
    stand.show(13,
               {{"Desc2", ""}, {"TXT2Value", "alt"}, {"TXT3Value", "fest"}, {"NOEDIT", "~11~3~"}});
    stand.run(R"(
        tap PTY.Z3.TXT
        type x
        tap PTY.Z1.TXT
        type Tür klemmt
        key Tab
        type vier
    )");
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["TXT1Value"], "Tür klemmt");
    // The text of a hidden row is not kept.
    EXPECT_EQ(keys["TXT2Value"], "");
    EXPECT_EQ(keys["TXT3Value"], "fest");
    EXPECT_EQ(keys["TXT4Value"], "vier");
}

TEST(TextPages, TheLargeFieldTakesParagraphs)
{
    PageStand stand;
    stand.show(78, {});
    stand.run("tap PTY.TXT\ntype Zeile 1\nkey Enter\ntype <b>2");
    // The tag is kept as typed characters and not taken as formatting.
    EXPECT_EQ(stand.readBack(), Keys({{"TXT", "Zeile 1\n<b>2"}}));
}

TEST(PersonPages, ChoiceTicksAndPromptsWorkByTouch)
{
    PageStand stand;
    stand.show(21, {{"RBValue", "02"}, {"NachnameTXT", "A&B %1"}});
    // The stored 02 is not accepted as option 2, so nothing is chosen at first.
    stand.run(R"(
        expect PTY.RBGroupValue 0
        tap PTY.RB1
        tap PTY.RBBut2
        expect PTY.RB1 false
        tap PTY.EmailTXT
        type a@b
        key Tab
        type Anna
    )");
    EXPECT_EQ(stand.readBack()["RBValue"], "2");
    // The name goes in exactly as it stands: its ampersand is not escaped, and its %1 is not
    // filled by a later value.
    EXPECT_EQ(stand.root().protocol.SendToString, "vn=Anna&nn=A&B %1&st=&pz=&wo=&em=a@b&pc=2");

    stand.show(101, {{"TXT1", "(Bemerkung)"},
                     {"TXT2", "(bemerkung)"},
                     {"CB2Value", "1"},
                     {"CB3Value", "true"}});
    // A prompt in brackets survives the Tab key and vanishes when the field is touched, while the
    // lower-case spelling is ordinary text. Of the ticks, 1 does not count as set but true does,
    // so one tap clears row 3.
    stand.run(R"(
        tap PTY.SWIFTTXT
        key Tab
        expect PTY.Z1.TXT (Bemerkung)
        tap PTY.Z1.TXT
        expect PTY.Z1.TXT
        tap PTY.Z2.TXT
        expect PTY.Z2.TXT (bemerkung)
        expect PTY.Z2.CB false
        tap PTY.Z3.CBBut
        expect PTY.Z3.CB false
        tap PTY.Z4.CB
        expect PTY.Z4.CB true
    )");
}
