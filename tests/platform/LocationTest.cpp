/*
 * Plays a recorded NMEA sentence through the location source and checks the position it reports,
 * over two visits with the same object.
 */
#include "platform/device/SystemLocation.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QSignalSpy>
#include <QTemporaryDir>

TEST(SystemLocation, PlaysARecordingAtEveryStart)
{
    const QTemporaryDir folder;
    SystemLocation location(folder.filePath("walk.nmea"));
    // Support is judged at each call, not once in the constructor: the same object changes its
    // answer when the file appears.
    EXPECT_FALSE(location.isSupported());
    files::replace(folder.filePath("walk.nmea"),
                   "$GPRMC,090703,A,5130.000,N,01215.000,E,0.0,0.0,050126,,*10\r\n");
    EXPECT_TRUE(location.isSupported());

    for (int visit = 0; visit < 2; ++visit) {
        QSignalSpy positions(&location, &Location::positionUpdated);
        location.start(0ms);
        // The position may arrive during start() already, and wait() would then wait for another
        // one.
        ASSERT_TRUE(!positions.isEmpty() || positions.wait(20'000));
        // NMEA writes degrees and minutes together: 5130.000 is 51° 30' = 51.5, and 01215.000 is
        // 12° 15' = 12.25.
        EXPECT_DOUBLE_EQ(positions.first()[0].toDouble(), 51.5);
        EXPECT_DOUBLE_EQ(positions.first()[1].toDouble(), 12.25);
        EXPECT_FALSE(location.isMuted());
        location.stop();
    }
}
