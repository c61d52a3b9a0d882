/*
 * Checks pages built around a picture: areas to choose or tick, markers, clips, drawn overlays and
 * pictures fetched from the network. PicturePages is itself a PageStand; its tests load a demo
 * page or a kit, touch the window at given points and compare what is read back or lies in the
 * probe folder. Many numbers convert between window, shown picture and full-size picture.
 * Animation runs on the stand's clock, which the tests advance by hand.
 */
#include "pages/pictures/OverlayPage.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"
#include "support/PageStand.h"
#include "support/Testing.h"

#include <QBuffer>

using Keys = PageStand::Keys;

namespace {

class PicturePages : public testing::Test, public PageStand
{
protected:
    // The initialiser may call root() because the PageStand base is constructed before this
    // member.
    const QString folder = root().folders().work() + "/probe";

    void showDemoPage(const QString& PageId) { show(openPageTypes().GetPage(PageId)); }
    QImage picture() { return root().find<Picture>("PTY.BildVorschau")->image(); }
};

} // namespace

TEST_F(PicturePages, AreasLieOverThePictureAndAreChosenTickedOrRead)
{
    // The first area spans (26, 106) to (356, 366) of a picture that starts at (54, 164).
    showDemoPage("typ73");
    // In the window the area runs from (80, 270) to (410, 530). The first touch is 2 outside its
    // corner and leaves R3 chosen, and the other two are 2 inside opposite corners.
    run(R"(
        drag 78,268
        expect PTY.R3 true
        drag 82,272
        drag 408,528
        expect PTY.R3 false
    )");
    EXPECT_EQ(readBack()["RBGValue"], "1");

    showDemoPage("typ74");
    run("tap PTY.R1\ntap PTY.R2");
    // Called for its effect: it writes the page's state into the protocol, where the ticks are
    // then read. The taps switch CB1 off and CB2 on, and CB4 keeps its tick untouched.
    readBack();
    const Element ticks = root().protocol.PS.child("CBValues");
    EXPECT_EQ(ticks.text("CB1") + ticks.text("CB2") + ticks.text("CB4"), "falsetruetrue");

    showDemoPage("typ75");
    run("tap PTY.R4\ntap AlertSystem.ButSave\ntap PTY.R4\nexpect AlertSystem.TitelResInfo Plombe");
    EXPECT_TRUE(value("AlertSystem.TextResInfo").contains("<b>beschädigte Plombe</b>"));
}

TEST_F(PicturePages, WithoutAKitWhatIsStoredSurvivesAVisit)
{
    const std::pair<int, Keys> pages[] = {
        {72, {{"Overlay", "S;1;2;1"}}},
        {73, {{"RBGValue", "1"}, {"RBAreas/RB1", "0,0,9,9"}}},
        {74, {{"CBValues/CB1", "1"}, {"CBAreas/CB1", "0,0,9,9"}}},
        {76, {{"Points", "1,2;3,4"}}},
    };
    for (const auto& [typ, keys] : pages) {
        show(typ, keys);
        // Taken after show, so that only changes made by the touches and by reading back would
        // count.
        const QByteArray before = root().protocol.ProtokollXML.serialise();
        run("expect PTY.BildVorschau.ResKitFehler.visible true\ndrag 400,600\nexpect dialog Aus");
        run("drag 400,600");
        readBack();
        EXPECT_EQ(root().protocol.ProtokollXML.serialise(), before) << typ;
    }
}

TEST_F(PicturePages, MarkersAreSetUnderTheFingerAndRemovedByATouch)
{
    loadDemoKit();
    show(76, {{"ResBild", "Grundriss"}, {"Points", "100.9,200;300;500,x,7"}});
    run(R"(
        tap PTY.R2
        drag 55,700
        drag 400,950
        expect PTY.ButCount 4
    )");
    // The fraction of 100.9 is cut, and x reads as 0 with the 7 after it ignored. R2 was the
    // marker from the lone 300 and is gone. A stored pair lies 11 left of and 57 below the spot it
    // marks, so the touch at (55, 700), which is (1, 536) in the picture, becomes -10,593.
    EXPECT_EQ(readBack()["Points"], "100,200;500,0;-10,593");

    show(77, {{"Points", "7"}});
    EXPECT_EQ(readBack()["Points"], "");
}

TEST_F(PicturePages, AreasAndMarkersShrinkWithAPictureTooLargeForItsFrame)
{
    // Twice the frame, so shown at half its size from its corner at (54, 164) in the window.
    QImage large(2 * PagePicture::frame, QImage::Format_RGB32);
    large.fill(Qt::white);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    large.save(&png, "PNG");
    loadKit(archive::pack({{"Gross.png", png.data()}}));

    // Decoded, the picture comes already shrunk; the scale must stay that of its full size.
    show(73, {{"ResBild", "Gross"}, {"RBAreas/RB1", "692,836,1384,1672"}});
    waitForBackground();
    // The first touch is (706, 846) from the corner, or (1412, 1692) at full size, just past the
    // area. The second is (366, 436), or (732, 872), inside it. With an area left unscaled both
    // answers would be reversed.
    run("drag 760,1010\nexpect PTY.R1 false\ndrag 420,600\nexpect PTY.R1 true");
    EXPECT_EQ(readBack()["RBGValue"], "1");

    // The stored marker marks (111, 143) of the picture, shown at (109.5, 235.5) in the window;
    // the tap is on (200, 300) of the picture as shown.
    show(76, {{"ResBild", "Gross"}, {"Points", "100,200"}});
    waitForBackground();
    run("drag 254,464\ndrag 110,236\nexpect PTY.ButCount 2");
    // The tap at (200, 300) is doubled to (400, 600), and the marker's offset of 11 and 57 makes
    // that 389,657. The second touch met the stored marker and removed it.
    EXPECT_EQ(readBack()["Points"], "389,657");
}

TEST_F(PicturePages, AClipPlaysByTheClockAndStartsOver)
{
    showDemoPage("typ71");
    const QImage first = picture();
    Duration played{};
    const auto showsTheFirstAfterAStep = [&] {
        played += 10ms;
        clock.advance(10ms);
        return picture() == first;
    };
    // The first round steps until the picture changes, the second until the first picture is back,
    // which means the clip has started over. The limit of 20 seconds covers both rounds together.
    for (const bool whileFirst : {true, false}) {
        while (showsTheFirstAfterAStep() == whileFirst)
            ASSERT_LT(played, 20s);
    }

    show(72, {{"ResBild", "RauchmelderMovie"}});
    waitForBackground();
    EXPECT_EQ(picture().size(), first.size());
    // On page 72 the clip stands still, so nothing may be waiting on the clock.
    EXPECT_FALSE(clock.nextDue());

    for (const char* name : {"Fehlt", "FehltMovie"}) {
        show(71, {{"ResBild", name}});
        EXPECT_EQ(value("PTY.BildVorschau.ResKitFehler.visible"), "true");
    }
}

TEST_F(PicturePages, AClipMayBeAnAnimatedWebP)
{
    show(71, {});
    root()
        .find<PagePicture>("PTY.BildVorschau")
        ->showClip(files::read(sourcePath("tests/fixtures/red-green-blue.webp")));
    // Each frame lasts 200 ms, and the fourth look must find red again.
    for (const int hue : {0, 120, 240, 0}) {
        EXPECT_NEAR(picture().pixelColor(5, 5).hue(), hue, 5);
        clock.advance(200ms);
    }
}

TEST_F(PicturePages, MarkingsGoIntoThePageAndIntoAFile)
{
    showDemoPage("typ72");
    run(R"(
        tap PTY.ButFoto
        drag 100,300 200,300
        tap AlertSystem.ButSave
        expect PTY.OverlaySim.visible true
    )");
    EXPECT_EQ(readBack()["Overlay"], "S;100;300;1,M;200;300;1");
    // The file starts with the length in two bytes, high byte first: 23 characters give 0x00 and
    // 0x17. The zero is added separately because a literal that begins with it would make an empty
    // QByteArray.
    EXPECT_EQ(files::read(folder + "/Grundriss.ovl"),
              '\0' + QByteArray("\x17S;100;300;1,M;200;300;1"));
    // The editor centres the picture, which is 720 high; the page shows it 58 further up.
    EXPECT_GT(qRed(app().window().grabWindow().pixel(150, 242)),
              qGreen(app().window().grabWindow().pixel(150, 242)) + 100);

    // Saving an emptied drawing removes its file instead of writing an empty one.
    run("tap PTY.ButFoto\ntap AlertSystem.BNew\ntap AlertSystem.ButSave");
    EXPECT_EQ(value("PTY.OverlaySim.visible"), "false");
    EXPECT_EQ(files::entries(folder), QStringList());
}

TEST_F(PicturePages, APictureFromTheNetworkIsFetchedOnce)
{
    const QString address = "http://" + settings.Domain + "/pictures/";
    show(142, {{"URL", address + "Lageplan.jpeg"}, {"Overlay", "S;1;2;1"}});
    run(R"(
        wait idle
        expect PTY.LadeStatus Fehler beim Laden. Datei nicht gefunden.
        tap PTY.ButFoto
        expect dialog Aus
    )");
    EXPECT_EQ(readBack()["Overlay"], "S;1;2;1");

    // The second address is the one that has just failed.
    for (const char* name : {"Lageplan.png", "Lageplan.jpeg"}) {
        show(142, {{"URL", address + name}});
        run("wait idle\nexpect PTY.LadeStatus\ntap PTY.ButFoto\ntap AlertSystem.ButDel");
        EXPECT_EQ(files::entries(folder), QStringList{"Lageplan.jpg"});
    }
    EXPECT_TRUE(files::read(folder + "/Lageplan.jpg").startsWith("\xFF\xD8"));
}

TEST_F(PicturePages, OverlayFilesNeedAPlainNameAndALengthThatFits)
{
    EXPECT_EQ(PictureFiles::nameIn("http://a.b/c/plan.v2.png"), "plan.v2");
    EXPECT_EQ(PictureFiles::nameIn("http://a.b/c/plan"), "");

    // A name that leads out of the folder stores nothing, neither inside it nor beside it.
    PictureFiles(folder, "../plan").storeOverlay("S;1;2;1");
    EXPECT_EQ(files::entries(root().folders().work()), QStringList{"probe"});

    const PictureFiles unnamed(folder, "");
    // The length must fit into two bytes and counts UTF-8 bytes, not characters: 65535 times x
    // just fits, while 32768 times ä takes 65536. The text that is too long also removes the file
    // stored before, so no outdated drawing stays behind.
    unnamed.storeOverlay(QString(0xFFFF, 'x'));
    EXPECT_TRUE(files::read(folder + "/.ovl").startsWith("\xFF\xFFx"));
    unnamed.storeOverlay(QString(0x8000, u'ä'));
    EXPECT_FALSE(files::exists(folder + "/.ovl"));
}
