/*
 * Checks how WorkFileSaver joins, repeats and gives up its writes. They run on the global thread
 * pool, and the saver learns of their end through the event loop, so the tests can halt between
 * the two.
 */
#include "engine/work/WorkFileSaver.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Documents.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

struct WorkFileSaverTest : testing::Test {
    void enter(const QString& value)
    {
        document.SetValue("GEN", "A", value);
        saver.save();
    }

    static void endWrite()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    QString saved() const
    {
        return ProtocolDocument::parse(files::read(path)).GetValue("GEN", "A");
    }

    const QTemporaryDir home;
    const QString folder = home.filePath("work");
    const QString path = folder + "/a.xml";
    ProtocolDocument document = documents::make("", {});
    WorkFileSaver saver{document, path};
};

} // namespace

TEST_F(WorkFileSaverTest, SavesAskedForDuringAWriteBecomeOne)
{
    files::makeFolder(folder);
    for (const char* value : {"1", "2", "3", "4"})
        enter(value);
    // Without processEvents the saver does not yet know that its write has ended, so only "1" is
    // on disk. The first endWrite() below lets the joined save start, the second lets it finish.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(saved(), "1");
    endWrite();
    endWrite();
    EXPECT_EQ(saved(), "4");
}

TEST_F(WorkFileSaverTest, AFailedWriteIsMadeGoodOrReported)
{
    // The folder does not exist yet, so the write fails. flush() tries again each time, without a
    // new save().
    enter("1");
    endWrite();
    EXPECT_THROW(saver.flush(), Failure);
    files::makeFolder(folder);
    saver.flush();
    EXPECT_EQ(saved(), "1");
}

TEST_F(WorkFileSaverTest, AnAbandonedFileIsNotWrittenAgain)
{
    files::makeFolder(folder);
    enter("1");
    // This save is still waiting when the file is abandoned, and it must not bring the file back.
    enter("2");
    saver.abandon();
    files::remove(path);
    endWrite();
    endWrite();
    saver.flush();
    EXPECT_FALSE(files::exists(path));
}
