/*
 * Checks the choice between several accounts at the start. The list is written into LocalMemory
 * first and read by the launch that follows, after which the tests look at the entries shown, the
 * folder and store of the chosen account, and the layout of long names.
 */
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "platform/store/Store.h"
#include "support/ShownText.h"
#include "support/Testing.h"

TEST(MultiSwitch, ALongListShowsTenAccountsAndTheLastHasItsOwnFolderAndStore)
{
    Tablet tablet;
    // Accounts are parted by | and their texts by a semicolon. There are twelve: the third text of
    // the first is ignored, the second is empty, and the last two get no button.
    tablet.root().LocalMemory().set("MultiSwitch", "a;1;extra||c|d|e|f|g|h|i|j;10|k|l");
    tablet.launch();
    // No account and no network check yet, so the header claims neither.
    EXPECT_EQ(tablet.value("TitelText"), "V 1.0.0");
    EXPECT_EQ(tablet.value("LED.known"), "false");
    EXPECT_EQ(tablet.value("MultiSwitch.M1_2"), "1");
    EXPECT_EQ(tablet.value("MultiSwitch.M2_1"), "");
    EXPECT_EQ(tablet.root().find("MultiSwitch.MS11"), nullptr);

    tablet.run("tap MultiSwitch.MS10\nwait step AdminSetup\nexpect TitelText V 1.0.0 (j)");
    // Folders count from zero, so the tenth account lands in quartello9.
    EXPECT_TRUE(files::exists(tablet.settings.Documents + "/quartello9/database/quartello.db"));
    EXPECT_EQ(tablet.root().LocalMemory().text("AppBasisPath"), "quartello9/");
    EXPECT_FALSE(tablet.root().LocalMemory().contains("MultiSwitch"));

    // Until a selection screen has been reached, a restart asks again.
    tablet.run("menu RELOAD\nexpect MultiSwitch.visible true\nexpect TitelText V 1.0.0");
    EXPECT_EQ(tablet.root().identity.Instance, "");
}

TEST(MultiSwitch, ALongNameTakesMoreLinesAtItsFullSize)
{
    Tablet tablet;
    tablet.root().LocalMemory().set(
        "MultiSwitch",
        "Wohnungsbaugesellschaft Mitteldeutschland Süd-West;Hausverwaltung Auenblick "
        "GmbH & Co. KG, Niederlassung Markkleeberg-Großstädteln|Lindenhof");
    tablet.launch();
    // Both texts of the first account need two lines, while the short name of the second takes
    // one; the names share the size 26.
    EXPECT_TRUE(showsWhole(tablet, "MultiSwitch.M1_1", 2, 26, "MultiSwitch.MS1"));
    EXPECT_TRUE(showsWhole(tablet, "MultiSwitch.M1_2", 2, 18, "MultiSwitch.MS1"));
    EXPECT_TRUE(showsWhole(tablet, "MultiSwitch.M2_1", 1, 26, "MultiSwitch.MS2"));
}
