/*
 * Checks the device status as text for the menu and as the string sent to the server. The first
 * test fills a DeviceStatus by hand; the second sets up folders and file times, then reads the
 * menu and the report through a scripted Tablet.
 */
#include "core/menus/DeviceStatus.h"
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

TEST(Menus, OfflineAndWithoutAddressesTheCodeStillTellsTheUpdates)
{
    const DeviceStatus status{.appUpdate = true, .Version = "1.0.0"};
    EXPECT_EQ(status.addressText(), "nicht vorhanden");
    EXPECT_EQ(status.updatesText(), "(unbekannt)");
    // The date is % where there is no address cache. In the pair 10 the first digit tells the
    // update of the app and the second that of the uploader.
    EXPECT_EQ(status.StatusString(), "0-0-%-0-10-1.0.0");
}

TEST(Menus, ThePageAndARepeatedReportTellWhatIsOnTheDisk)
{
    Tablet tablet;
    tablet.registerDemo();
    tablet.root().server.Update = "2.0.0";
    tablet.root().server.UpdateUpl = true;
    const Folders folders = tablet.root().folders();
    // A file and a folder give the count 2, and the removed folder must count as 0 rather than
    // fail.
    files::replace(folders.upload() + "/a.zip", "x");
    files::makeFolder(folders.upload() + "/b");
    files::remove(folders.uploadfast());
    QFile cache(folders.addressCache());
    // Setting a file time needs an open file, and ReadWrite leaves the content in place.
    ASSERT_TRUE(cache.open(QFile::ReadWrite));
    ASSERT_TRUE(cache.setFileTime(QDate(2026, 3, 5).startOfDay(), QFile::FileModificationTime));

    tablet.run(R"(menu MENU
                  expect AlertSystem.StatusUpload 2
                  expect AlertSystem.StatusUploadFast 0
                  expect AlertSystem.StatusDB 05.03.2026
                  expect AlertSystem.StatusUpdates APP+Uploader
                  tap AlertSystem.ButAdmin
                  server fail SendStatus error
                  tap AlertSystem.ButStatus
                  wait idle
                  server mend
                  server forget
                  tap AlertSystem.ButStatus
                  tap AlertSystem.ButClose
                  wait idle)");
    // The first report fails and is forgotten, so this is the repeated one.
    EXPECT_EQ(tablet.server().command("last SendStatus"),
              "7|Wohnbau Lindenhof eG|17|0A:1B:2C:3D:4E:5F|1.0.0|2-0-05032026-1-11-1.0.0");
}
