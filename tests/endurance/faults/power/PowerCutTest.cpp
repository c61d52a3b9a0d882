/*
 * Checks the model of a power cut, and with it which operations of the files layer and the
 * database are durable. A child process works on a folder under the preloaded disk layer, which
 * records its changes in a journal. For each check the test takes stock of the folder, lets the
 * child work, cuts the power and reads what is left. Files that the test prepares itself are
 * written outside that journal, so they have to be there before stock is taken.
 */
#include "endurance/faults/run/PowerCut.h"
#include "endurance/faults/disk/DiskControl.h"
#include "platform/Database.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

/// A folder whose files a power cut takes back to what reached the disk, after a child process has
/// worked on them.
class CuttingThePower : public testing::Test
{
protected:
    // Hands the child its settings as the raw bytes of a DiskControl. All other fields stay zero.
    // The file is closed, and so complete, when the constructor ends, before any child is started.
    CuttingThePower()
    {
        files::makeFolder(home);
        QFile control(scratch.filePath("disk"));
        DiskControl disk{};
        qstrncpy(disk.folder, QFile::encodeName(home), sizeof disk.folder);
        // A write that is cut short counts as a failure too, since the child would read half a
        // structure.
        if (!control.open(QIODevice::WriteOnly)
            || control.write(reinterpret_cast<const char*>(&disk), sizeof disk) != sizeof disk)
            throw Failure("cannot write " + control.fileName());
    }

    /// Runs the subject with these arguments, in which "~" stands for the folder.
    void work(const QStringList& arguments)
    {
        // Only the child gets these variables, so what the test does itself is neither recorded
        // nor disturbed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", FAULTY_DISK);
        environment.insert(DiskControl::variable, scratch.filePath("disk"));
        environment.insert(JournalRecord::variable, scratch.filePath("journal"));
        // The layer is preloaded before the sanitizers' runtime, as in the fault runs.
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        QProcess subject;
        subject.setProcessEnvironment(environment);
        subject.start(POWER_SUBJECT, QStringList(arguments).replaceInStrings("~", home));
        // A failed ASSERT leaves only this method; the calling test is marked as failed but goes
        // on to its cut.
        ASSERT_TRUE(subject.waitForFinished(-1));
        ASSERT_EQ(subject.exitCode(), 0) << QString(subject.readAllStandardError());
    }

    /// A file's content, "folder" or "missing".
    QString read(const QString& name) const
    {
        const QFileInfo file(home + '/' + name);
        return file.isDir() ? "folder" : file.exists() ? files::read(file.filePath()) : "missing";
    }

    /// Those of table t, if the database is whole.
    QStringList rows(const QString& name)
    {
        // Opening the database after the cut lets SQLite recover from whatever journal the child
        // has left behind, as a real restart would.
        Database database;
        database.open(home + '/' + name);
        if (database.execute("PRAGMA integrity_check").value(0).value("integrity_check") != "ok")
            return {"damaged"};
        QStringList values;
        for (const Database::Row& row : database.execute("SELECT v FROM t"))
            values += row["v"];
        return values;
    }

    // The order of these members matters: the paths of `home` and `power` are made from `scratch`,
    // and the temporary folder is removed after both are gone.
    const QTemporaryDir scratch;
    const QString home = scratch.filePath("home");
    PowerCut power{home, scratch.filePath("journal")};
    QRandomGenerator random{1};
};

} // namespace

TEST_F(CuttingThePower, LosesWhatWasNotSyncedAndKeepsWhatTheFilesLayerHasDone)
{
    // The cases build on each other. The third replaces what the first failed to write, the fifth
    // needs the folder of the fourth, and the sixth appends "two" to the prepared "one ".
    const struct {
        QStringList arguments;
        QString file;
        QString content;
    } cases[] = {
        {{"write", "~/old", "new"}, "old", "old"},
        {{"write", "~/new", "new"}, "new", "missing"},
        {{"replace", "~/old", "new"}, "old", "new"},
        {{"folder", "~/a/b/c"}, "a/b/c", "folder"},
        {{"replace", "~/a/b/c/new", "new"}, "a/b/c/new", "new"},
        {{"append", "~/log", "two"}, "log", "one two"},
        {{"append", "~/a/log", "one"}, "a/log", "one"},
        {{"remove", "~/gone"}, "gone", "missing"},
    };
    // Partly, a cut leaves more of what was not synced, but never less of what was.
    for (const bool partly : {false, true}) {
        // The round before has changed these files; "old", for one, now holds "new".
        files::remove(home);
        files::makeFolder(home);
        files::replace(home + "/old", "old");
        files::replace(home + "/gone", "gone");
        files::replace(home + "/log", "one ");
        for (const auto& [arguments, file, content] : cases) {
            power.takeStock();
            work(arguments);
            power.cut(random, partly);
            // What a partial cut leaves of an unsynced write is open, so only the operations that
            // sync are checked then.
            if (!partly || arguments.first() != "write") {
                EXPECT_EQ(read(file), content) << arguments.join(' ') << (partly ? ", partly" : "");
            }
        }
    }
}

TEST_F(CuttingThePower, KeepsEveryCommittedTransaction)
{
    for (const bool partly : {false, true}) {
        // Each round needs a database of its own, since CREATE TABLE would fail on one that has
        // the table already.
        const QString name = partly ? "partly.db" : "strictly.db";
        power.takeStock();
        work({"sql", "~/" + name, "CREATE TABLE t (v)", "INSERT INTO t VALUES ('one')",
              "INSERT INTO t VALUES ('two')"});
        power.cut(random, partly);
        EXPECT_EQ(rows(name), QStringList({"one", "two"})) << name;
    }
}
