/*
 * Checks pages that combine answers, texts and photos: a meter page, questions whose photos depend
 * on the answer, and amount fields. The scripts change answers and ticks and look at visibility,
 * while readBack shows what is kept in the meantime.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

TEST(PhotoPages, AMeterStartsOnItsFirstKindAndPicksIntoItsFirstField)
{
    PageStand stand;
    stand.show(120, {{"RBValue", "0"}, {"AUSWAHL", "Keller~Flur"}});
    stand.run(R"(
        expect PTY.RB.RBGroupValue 1
        tap PTY.RB.RB4
        tap PTY.AUSWAHL
        tap AlertSystem.D.1
        tap PTY.TXT2
        type 47/A
        key Tab
        type 12,5
    )");
    // The whole set is compared, so a key too many fails as well. Foto and Overlay come back empty
    // although the page was never given them.
    EXPECT_EQ(stand.readBack(), (Keys{{"RBValue", "4"},
                                      {"AUSWAHL", "Keller~Flur"},
                                      {"TXT1", "Flur"},
                                      {"TXT2", "47/A"},
                                      {"TXT3", "12,5"},
                                      {"Foto", ""},
                                      {"Overlay", ""}}));
}

TEST(PhotoQuestions, OnlyListedAnswersShowThePhotosWhichAreKeptWhileHidden)
{
    PageStand stand;
    // RBBilder is read digit by digit, so 24 means the answers 2 and 4. The page starts at answer
    // 0 and shows no photos, although 0 is listed too.
    stand.show(128, {{"RBBilder", "0 24"}, {"Foto2", "file:///a.jpg"}});
    EXPECT_EQ(stand.readBack()["RBValue"], "0");
    stand.run(R"(
        expect PTY.Bilder.visible false
        expect PTY.Foto1.visible false
        tap PTY.Z1.RB2
        tap PTY.Bilder.TXT
        type Riss
        tap PTY.Z1.RB3
        expect PTY.Bilder.visible false
        expect PTY.Foto3.visible false
    )");
    EXPECT_EQ(stand.readBack()["TXT"], "Riss");
    EXPECT_EQ(stand.readBack()["Foto2"], "file:///a.jpg");
    stand.run(R"(
        tap PTY.Z1.RB4
        tap PTY.Foto2
        expect dialog BildVorschauE
    )");
}

TEST(PhotoQuestions, TheFollowUpNeedsAListedAnswerAndAListedTick)
{
    PageStand stand;
    // Tick 2 is set from the start but its answer 1 is not listed, so everything is hidden. Answer
    // 3 brings the photos at once. Taking tick 2 away hides them again, even with tick 1 set,
    // while the ticks themselves stay in view.
    stand.show(136, {{"RBBilder", "3"}, {"CBBilder", "2"}, {"RBValue", "1"}, {"CB2Value", "1"}});
    stand.run(R"(
        expect PTY.Z2.visible false
        expect PTY.Foto1.visible false
        tap PTY.Z1.RB3
        expect PTY.Foto1.visible true
        tap PTY.Z2.CB1
        tap PTY.Z2.CB2
        expect PTY.Z2.visible true
        expect PTY.Bilder.visible false
        tap PTY.Z2.CB2
        expect PTY.Bilder.visible true
    )");
}

TEST(PhotoQuestions, AnAmountTakesOnlyDigitsAndThePoint)
{
    PageStand stand;
    stand.show(141, {{"RBBilder", "2"}, {"RBValue", "2"}, {"Betrag2TXT", "ca. 8,5"}});
    // In the first field the comma becomes a point, and minus, letter, space and the second point
    // are refused, which leaves 12.50. The stored text of the second field is not rewritten: it
    // only refuses another comma and takes the 0.
    stand.run(R"(
        tap PTY.Bilder.Betrag1TXT
        type -1x2,. 50
        tap PTY.Bilder.Betrag2TXT
        type ,0
    )");
    EXPECT_EQ(stand.readBack()["Betrag1TXT"], "12.50");
    EXPECT_EQ(stand.readBack()["Betrag2TXT"], "ca. 8,50");
}
