/*
 * Takes one protocol through its delivery in a temporary folder tree and checks what lies in each
 * folder afterwards. write() builds the archive and the copies, clearAway() deletes the protocol's
 * own files, and close() ends the delivery. In between, the file a_1.publishing in the work folder
 * serves as a mark, from which ProtocolDelivery::interrupted() finds deliveries that were cut off.
 */
#include "engine/finish/ProtocolDelivery.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Testing.h"
#include "support/Tools.h"

#include <QTemporaryDir>

#include <sys/inotify.h>

namespace {

class Delivering : public testing::Test
{
protected:
    Delivering()
    {
        for (const QString& folder : folders.all())
            files::makeFolder(folder);
        files::makeFolder(folders.work() + "/a_1");
        // Each file holds its own relative path as content, so a delivered copy tells which file
        // it came from.
        for (const QString file :
             {"work/a_1.xml", "work/a_1.log", "work/a_1.tmp", "work/a_1/foto.jpg", "pdf/a_1.pdf"})
            files::replace(folders.base() + '/' + file, file.toUtf8());
    }

    QStringList archived() const
    {
        // unzip -Z1 prints one name a line in the order of the archive, so the tests can compare
        // the order too.
        return QString(tools::run("unzip", {"-Z1", folders.upload() + "/a_1.zip"}))
            .split('\n', Qt::SkipEmptyParts);
    }

    // The order of these members matters: folders needs the path of documents, and delivery needs
    // folders.
    const QTemporaryDir documents;
    const Folders folders{documents.path(), PlainName("quartello")};
    ProtocolDelivery delivery{folders, {.ProtokollFileId = "a_1", .ProtokollDateiWork = "a_1.xml"}};
};

} // namespace

TEST_F(Delivering, ArchivesEveryFileInOrderAndReplacesWhatAnInterruptedFinishLeft)
{
    // Both names have 155 characters and differ only in the last five. Cut to 150 they become
    // equal, so the second one is archived with " (2)".
    const QString longName(150, 'x');
    files::replace(folders.work() + "/a_1/" + longName + "1.ovl", "1");
    files::replace(folders.work() + "/a_1/" + longName + "2.ovl", "2");
    files::makeFolder(folders.work() + "/a_1/folder");
    files::replace(folders.upload() + "/a_1.zip", "interrupted");
    files::replace(folders.uploadfast() + "/a_1.pdf", "interrupted");

    delivery.write();
    delivery.clearAway();
    delivery.close();

    // a_1.tmp and the empty subfolder are not archived, but they must be cleared away like the
    // rest.
    EXPECT_EQ(archived(), QStringList({"a_1.xml", "a_1.log", "foto.jpg", longName,
                                       longName + " (2)", "a_1.pdf"}));
    EXPECT_EQ(files::read(folders.uploadfast() + "/a_1.pdf"), "pdf/a_1.pdf");
    EXPECT_EQ(files::read(folders.uploadfast() + "/a_1.xml"), "work/a_1.xml");
    EXPECT_EQ(files::entries(folders.work()) + files::entries(folders.pdf()), QStringList());
}

TEST_F(Delivering, TheUsersCopyGetsASafeNameAndReplacesNoOther)
{
    // The cases build on each other, since every copy stays in the folder. The second finds the
    // name of the first taken and gets " (2)". From the third on, each name is turned down and the
    // file id takes its place, with a number that rises from case to case.
    const std::pair<QString, QString> cases[] = {
        {"Abnahme_Meier.pdf", "Abnahme_Meier.pdf"},
        {"Abnahme_Meier.pdf", "Abnahme_Meier (2).pdf"},
        {"", "a_1.pdf"},
        {"Meier.pdf", "a_1 (2).pdf"},
        {"Abnahme_{Name}.pdf", "a_1 (3).pdf"},
        {"../Abnahme_Meier.pdf", "a_1 (4).pdf"},
        {QString(300, '_'), "a_1 (5).pdf"},
    };
    for (const auto& [PDFFileName, copy] : cases) {
        // Makes sure that the copy found below comes from this write and not from an earlier case.
        ASSERT_FALSE(files::exists(folders.protokolle() + '/' + copy));
        delivery.protocol.PDFFileName = PDFFileName;
        delivery.write();
        EXPECT_TRUE(files::exists(folders.protokolle() + '/' + copy)) << PDFFileName;
    }
}

TEST_F(Delivering, TheWorkFileIsDeletedBeforeAnyPhoto)
{
    QFile deletions;
    ASSERT_TRUE(
        deletions.open(inotify_init1(IN_NONBLOCK), QIODevice::ReadOnly, QFile::AutoCloseHandle));
    // inotify does not look into subfolders, so both folders are watched. They share one queue,
    // which keeps the order of deletions across them.
    for (const QString& folder : {folders.work(), folders.work() + "/a_1"})
        inotify_add_watch(deletions.handle(), QFile::encodeName(folder), IN_DELETE);

    delivery.clearAway();

    // Each event is a fixed header followed by a name that ends in a zero byte. Skipping one
    // header and comparing up to the first zero therefore checks the first deletion alone.
    EXPECT_STREQ(deletions.read(4096).mid(sizeof(inotify_event)), "a_1.xml");
}

TEST_F(Delivering, WithoutItsDocumentNothingIsDelivered)
{
    files::remove(folders.work() + "/a_1.xml");
    EXPECT_THROW(delivery.write(), Failure);
    EXPECT_EQ(files::entries(folders.upload()) + files::entries(folders.uploadfast()),
              QStringList());
}

// What a cut in the finish leaves, and whether the next start may take the protocol for delivered.
TEST_F(Delivering, OnlyAPublishedArchiveCountsAsDeliveredAfterACut)
{
    const QString archive = folders.upload() + "/a_1.zip";
    const QString staged = folders.upload() + "/a_1.staging";
    // A protocol counts as delivered if its mark exists and no staging file is left. The archive
    // itself is no evidence, as the uploader may already have taken it.
    const struct {
        const char* cut;
        std::function<void()> leaves;
        bool published;
    } cases[] = {
        {"before the protocol was cleared away", [] {}, true},
        {"after the uploader took the archive", [&] { files::remove(archive); }, true},
        {"before the archive was published", [&] { files::rename(archive, staged); }, false},
        {"before the mark was written",
         [&] {
             files::rename(archive, staged);
             files::remove(folders.work() + "/a_1.publishing");
         },
         false},
    };
    for (const auto& [cut, leaves, published] : cases) {
        // Removes the archive of the previous round, so that each case starts from its own write.
        files::remove(archive);
        delivery.write();
        leaves();

        const QList<ProtocolDelivery> interrupted = ProtocolDelivery::interrupted(folders);
        ASSERT_EQ(interrupted.size(), published ? 1 : 0) << cut;
        if (published) {
            EXPECT_EQ(interrupted.first().protocol.workFile(folders), folders.work() + "/a_1.xml");
            interrupted.first().close();
        }
        // Whether it was published or not, the mark is gone by now and the protocol's own files
        // are untouched.
        EXPECT_EQ(files::entries(folders.work()),
                  QStringList({"a_1", "a_1.log", "a_1.tmp", "a_1.xml"}))
            << cut;
        EXPECT_FALSE(files::exists(staged)) << cut;
    }
}

TEST_F(Delivering, AnArchiveThatCannotBePublishedLeavesNoMark)
{
    // A folder that is not empty cannot be replaced by a file, so the write fails at the moment of
    // publishing. Neither a staging file nor a mark may remain.
    files::makeFolder(folders.upload() + "/a_1.zip/in the way");
    EXPECT_THROW(delivery.write(), Failure);
    EXPECT_EQ(files::entries(folders.upload()), QStringList("a_1.zip"));
    EXPECT_EQ(ProtocolDelivery::interrupted(folders).size(), 0);
    EXPECT_TRUE(files::exists(folders.work() + "/a_1.xml"));
}
