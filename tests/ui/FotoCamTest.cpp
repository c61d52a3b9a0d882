/*
 * Takes, shows, edits and deletes photos on a page with several photo boxes, using a simulated
 * camera whose next picture is a file. The tests compare three things: what the box shows, the
 * address that readBack() finds in the page, and the files in the protocol's work folder. Copies
 * run in the background, so a test waits for them or reads the page back before it looks at the
 * files.
 */
#include "ui/photo/FotoCam.h"
#include "platform/files/Files.h"
#include "support/PageStand.h"
#include "support/Testing.h"
#include "support/TurnedPhoto.h"

#include <QSemaphore>
#include <QThreadPool>

namespace {

struct PhotoBox : testing::Test {
    PhotoBox() { stand.show(5, {}); }

    // Makes a turned photo of this name the camera's next picture and returns its path, which lies
    // outside the protocol's folder.
    QString nextShot(const QString& name)
    {
        const QString file = stand.scratchPath(name);
        files::replace(file, turnedPhoto());
        stand.run("camera " + file);
        return file;
    }

    PageStand stand;
    // Must stay below `stand`, whose settings it reads.
    const QString folder = stand.settings.Documents + "/quartello/work/probe";
};

} // namespace

TEST_F(PhotoBox, AShotIsCopiedAsItIsAndShownUprightAtTheSizeOfItsBox)
{
    // The camera has no picture yet, so the first tap on ButFoto only sets the status and the
    // dialog stays open.
    stand.camera.waitsForShutter = true;
    stand.run(R"(
        tap PTY.Foto2
        expect AlertSystem.BildVorschau.empty false
        tap AlertSystem.ButFoto
        expect dialog Kamera
    )");
    EXPECT_TRUE(stand.value("AlertSystem.Status").contains("kein Bild"));
    const QString shot = nextShot("Bad #1 50%.jpg");
    stand.run("tap AlertSystem.ButFoto\nwait idle\nexpect dialog Aus");

    // The address keeps the blank, "#" and "%" as they are, without URL encoding.
    EXPECT_EQ(stand.readBack()["Foto2"], "file://" + folder + "/Bad #1 50%.jpg");
    EXPECT_EQ(files::read(folder + "/Bad #1 50%.jpg"), turnedPhoto());
    EXPECT_EQ(stand.camera.released, QStringList{shot});
    EXPECT_FALSE(stand.camera.isRunning());
    const QSize shown = stand.root().find<FotoCam>("PTY.Foto2")->BildVorschau->image().size();
    // The stored 800 x 400 shown upright is 400 x 800, twice as high as wide; unturned it would be
    // half as high. The 1 allows for rounding.
    EXPECT_NEAR(shown.height(), 2 * shown.width(), 1);
    EXPECT_NEAR(shown.height(), 290, 30);
}

TEST_F(PhotoBox, LongNamesAreCutAndTakenNamesNumbered)
{
    // With its ending this name has 60 characters.
    const QString longName = QString(56, 'x') + ".jpg";
    for (const QString& name : {QString("a.jpg"), longName}) {
        // Empties the boxes for the next three shots; the files copied before stay in the folder.
        stand.show(5, {});
        for (int n = 1; n <= 3; ++n) {
            nextShot(name);
            stand.run(QString("tap PTY.Foto%1").arg(n));
        }
    }
    stand.waitForBackground();
    // Names are cut to 50 characters with number and ending: 46 + 4 for the first, 44 + 2 + 4 for
    // the numbered ones.
    const QString stem(44, 'x');
    EXPECT_EQ(files::entries(folder), (QStringList{"a-2.jpg", "a-3.jpg", "a.jpg", stem + "-2.jpg",
                                                   stem + "-3.jpg", stem + "xx.jpg"}));
}

TEST_F(PhotoBox, APageLeftDuringTheCopyNamesTheFinishedFile)
{
    // The copy cannot start before the gate opens.
    QThreadPool& pool = *QThreadPool::globalInstance();
    // One task for each thread of the pool waits at the gate, so the copy stays queued. The tasks
    // share ownership of the gate, and the releaser opens it even if the test is left early by an
    // exception.
    const auto gate = std::make_shared<QSemaphore>();
    QSemaphoreReleaser opener(*gate, pool.maxThreadCount());
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start([gate] { gate->acquire(); });
    nextShot("a.jpg");
    stand.run("tap PTY.Foto1\nexpect PTY.Foto1.Bild true");
    EXPECT_FALSE(files::exists(folder + "/a.jpg"));

    // Assigning an empty releaser releases the permits of the old one, and the copy can run.
    opener = {};
    // Reading back has to wait for the copy: the file is complete right after it.
    EXPECT_EQ(stand.readBack()["Foto1"], "file://" + folder + "/a.jpg");
    EXPECT_EQ(files::read(folder + "/a.jpg"), turnedPhoto());
    stand.show(4, {});
    stand.waitForBackground();
}

TEST_F(PhotoBox, ACancelledShotAndAFailedCopyLeaveItEmpty)
{
    stand.run(R"(
        tap PTY.Foto1
        tap AlertSystem.ButAbbruch
        expect PTY.Foto1.Bild false
    )");
    EXPECT_FALSE(stand.camera.isRunning());

    // Without its folder the copy must fail; the box, filled at first, becomes empty again.
    files::remove(folder);
    nextShot("a.jpg");
    stand.run(R"(
        tap PTY.Foto1
        wait dialog ProtokollFehler
        expect PTY.Foto1.Bild false
    )");
    EXPECT_EQ(stand.readBack()["Foto1"], "");
}

TEST_F(PhotoBox, AnUnreadablePhotoKeepsItsAddress)
{
    // One file is no picture, the other a good photo outside the protocol's folder. Both count as
    // unreadable, and saving the second from its dialog must not lose its address.
    files::replace(folder + "/text.jpg", "no picture");
    const QString outside = "file://" + nextShot("outside.jpg");
    stand.show(46, {{"Foto1", "file://" + folder + "/text.jpg"}, {"Foto2", outside}});
    stand.run(R"(
        wait idle
        expect PTY.Foto1.BildVorschau.unreadable true
        expect PTY.Foto2.BildVorschau.unreadable true
        tap PTY.Foto2
        tap AlertSystem.ButSave
    )");
    EXPECT_EQ(stand.readBack()["Foto2"], outside);
}

TEST_F(PhotoBox, DeletingDropsOnlyThePhotoBeingEditedAndKeepsItsFile)
{
    nextShot("a.jpg");
    stand.run("tap PTY.Foto1");
    nextShot("b.jpg");
    // Foto2 takes b.jpg, then each photo gets a stroke. The one on Foto1 is abandoned, so its
    // overlay stays empty; Foto2 is deleted, so its next tap opens the camera again.
    stand.run(R"(
        tap PTY.Foto2
        tap PTY.Foto1
        drag 200,300 300,300
        key Back
        tap AlertSystem.ButNein
        tap PTY.Foto2
        drag 200,300 300,300
        tap AlertSystem.ButDel
        wait idle
        expect PTY.Foto1.Bild true
        expect PTY.Foto1.Overlay
        expect PTY.Foto2.FilePicture
        expect PTY.Foto2.Overlay
        expect PTY.Foto2.BildVorschau.empty true
        tap PTY.Foto2
        expect dialog Kamera
    )");
    EXPECT_TRUE(files::exists(folder + "/b.jpg"));
}

TEST_F(PhotoBox, WithoutACameraAFileIsChosenAndItsFolderRemembered)
{
    const QString pictures = stand.scratchPath("Bilder");
    // Thirteen folders, 10 to 22, are one more than a page of the list holds, so "22" is the first
    // row of the second page.
    for (int n = 10; n < 23; ++n)
        files::makeFolder(pictures + '/' + QString::number(n));
    files::replace(pictures + "/22/gewählt.JPG", turnedPhoto());
    files::replace(pictures + "/22/notes.txt", "no picture");
    stand.camera.present = false;
    stand.camera.chooserFolder = pictures + "/10";
    // The chooser starts in the empty folder 10, goes up and on to 22, and is cancelled. The
    // second time it opens in 22 and lists one row: the ending .JPG counts as a picture, notes.txt
    // does not.
    stand.run(R"(
        tap PTY.Foto1
        expect AlertSystem.Z1.visible false
        tap AlertSystem.ButOrdner
        tap AlertSystem.ButWeiter
        expect AlertSystem.ButWeiter.visible false
        tap AlertSystem.Z1
        tap AlertSystem.ButAbbruch
        expect PTY.Foto1.Bild false
        tap PTY.Foto1
        wait idle
        expect AlertSystem.Z1.BildVorschau.empty false
        expect AlertSystem.Z2.visible false
        tap AlertSystem.Z1
    )");
    EXPECT_EQ(stand.readBack()["Foto1"], "file://" + folder + "/gewählt.JPG");
}
