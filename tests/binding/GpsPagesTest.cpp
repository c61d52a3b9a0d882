/*
 * Checks the geometry of the target box on its own, then the pages that use it, with positions fed
 * in by the script and a location source that can be muted or declared unsupported. The expected
 * keys show when a page follows the device, when it holds on to its values and what it records if
 * there is no position.
 */
#include "pages/gps/TargetBox.h"
#include "support/PageStand.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

TEST(TargetBox, IncludesItsBoundsAndPullsTheMarkerOntoTheMap)
{
    const TargetBox box = *TargetBox::around(50, 10, 100);
    // A radius of 100 m is about 0.0009 degrees of latitude. A degree of longitude is shorter at
    // 50 degrees north, so the same distance takes 0.0009 / cos 50° = 0.0014 degrees.
    EXPECT_NEAR(box.circleLat, 0.00090011845, 1e-12);
    EXPECT_NEAR(box.circleLng, 0.0014003, 1e-7);

    // The target area is a box, so its corner is inside although it lies 100 x √2, about 141 m,
    // away.
    const auto corner = box.locate(50 + box.circleLat, 10 - box.circleLng);
    EXPECT_TRUE(corner.inside);
    EXPECT_EQ(corner.distance, 141);
    EXPECT_FALSE(box.locate(50, 10 + 1.001 * box.circleLng).inside);

    // A device east and north of the target stands to the right of it and above.
    const std::pair<QPointF, QPointF> offsets[] = {
        {{-1000, -100}, {-305, -30.5}}, {{400, 500}, {152, 190}}, {{100, -20}, {100, -20}}};
    for (const auto& [offset, marker] : offsets) {
        const QPointF radii = offset / TargetBox::tg;
        // Screen y grows downwards and latitude grows northwards, hence the minus sign.
        const auto far = box.locate(50 - radii.y() * box.circleLat, 10 + radii.x() * box.circleLng);
        EXPECT_LT((far.offset - marker).manhattanLength(), 1e-6) << offset.x();
    }
}

TEST(GpsPages, TheTargetPageFollowsTheDeviceUntilItIsLocked)
{
    PageStand stand;
    stand.show(126, {{"GPSLat", "50"}, {"GPSLng", "10"}, {"GPSRadius", "100.9"}, {"GPSOkay", "1"}});
    // The stored outcome 1 is dropped at the first position, over a kilometre to the north, with
    // the marker at the upper edge. Then 0.00045 degrees to the south is 50 m and inside. After
    // the tap that locks the page, the position 51 11 has no effect.
    stand.run(R"(
        expect PTY.GPSLat -
        expect PTY.GPSRange - (SOLL: < 100)
        position 50.01 10
        expect PTY.GPSOkay 0
        expect PTY.Target false
        expect PTY.GPSK.y -190
        position 49.99955 10
        expect PTY.GPSRange 50m (SOLL: < 100)
        tap PTY.CBBut
        position 51 11
        expect PTY.Target true
        expect PTY.GPSScreen.GPSK.visible false
    )");
    // Once locked, the page writes the device's last position in place of the target's
    // coordinates.
    const Keys locked{{"GPSLat", "49.99955"},
                      {"GPSLng", "10"},
                      {"GPSRadius", "100.9"},
                      {"GPSOkay", "1"},
                      {"GPSLock", "true"}};
    EXPECT_EQ(stand.readBack(), locked);

    // Showing the locked page again must not take up the sensor: neither a new position nor muting
    // changes the keys.
    stand.show(126, locked);
    stand.run("position 51 11");
    stand.location.setMuted(true);
    EXPECT_EQ(stand.value("PTY.GPSRange"), "-");
    EXPECT_EQ(stand.readBack(), locked);
}

// Latitude "-" is no number, and a radius of 0.9 is below one metre. Without a target there is
// nothing to judge, so the stored outcome "alt" is kept instead of turning into 0 or 1.
TEST(GpsPages, AnUnusableTargetShowsThePositionAndKeepsTheOutcome)
{
    PageStand stand;
    for (const auto& [lat, radius] : {std::pair("-", "100"), std::pair("50", "0.9")}) {
        stand.show(117, {{"GPSLat", lat}, {"GPSRadius", radius}, {"GPSOkay", "alt"}});
        stand.run("position 50 0\nexpect PTY.GPSLat 50");
        EXPECT_TRUE(stand.value("PTY.GPSRange").startsWith("- (SOLL"));
        EXPECT_EQ(stand.readBack()["GPSOkay"], "alt");
    }
}

TEST(GpsPages, TheSensorRunsOnlyForItsPageAndItsStateIsRecorded)
{
    PageStand stand;
    stand.show(123, {});
    EXPECT_TRUE(stand.location.running);
    stand.run("position 51.5 -0.25");
    // Muting clears the last position, and the one sent while muted is not taken up. After
    // unmuting, the page follows again.
    stand.location.setMuted(true);
    stand.run("position 1 2");
    EXPECT_EQ(stand.readBack(),
              Keys({{"GPSStatus", "ausgeschaltet"}, {"GPSLat", "-"}, {"GPSLng", "-"}}));
    stand.location.setMuted(false);
    stand.run("position 51.5 -0.25");
    EXPECT_EQ(stand.readBack(),
              Keys({{"GPSStatus", "aktiv"}, {"GPSLat", "51.5"}, {"GPSLng", "-0.25"}}));

    stand.location.supported = false;
    // Without a sensor the page does not start one, and stored coordinates, even a text such as
    // "Leipzig", are replaced by "-".
    stand.show(127, {{"GPSLat", "Leipzig"}, {"GPSLng", ""}});
    EXPECT_FALSE(stand.location.running);
    EXPECT_EQ(stand.readBack(), Keys({{"GPSStatus", "kein Senosor"},
                                      {"GPSLat", "-"},
                                      {"GPSLng", "-"},
                                      {"GPSLock", "false"}}));
}
