/*
 * Runs `Store` and `Stores` on a temporary folder with a clock that the test moves by hand. What
 * was saved is judged by opening another `Store` on the same file, so values in the first one's
 * memory cannot hide a missing write.
 */
#include "platform/files/Files.h"
#include "platform/store/Stores.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QThreadPool>

#include <latch>

namespace {

struct StoreTest : testing::Test {
    /// What a start after a kill at this moment would find.
    QString onDisk(const QString& key)
    {
        // A write may still be queued on the pool; without the wait the file could be read too
        // early.
        QThreadPool::globalInstance()->waitForDone();
        return Store(path, clock).text(key);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("stores/a.json");
    ManualClock clock;
};

} // namespace

TEST_F(StoreTest, KeepsTextsAndListsFromOneRunToTheNext)
{
    const QVariantList items = {QVariantMap{{"LDBT", "Stühle"}, {"LDBX", 2}}};
    {
        Stores stores(folder.path(), clock);
        stores.open(PlainName("a")).set("empty", {});
        stores.open(PlainName("a")).setList("Memory", items);
        stores.open(PlainName("b")).set("other", "1");
    }
    // Leaving the block destroyed `stores` without a flush or a clock step, so the file has to be
    // complete by now.
    Store store(path, clock);
    EXPECT_TRUE(store.contains("empty"));
    EXPECT_FALSE(store.contains("other"));
    EXPECT_EQ(store.list("Memory"), items);
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    store.clear();
    store.flush();
    EXPECT_FALSE(Store(path, clock).contains("empty"));
}

TEST_F(StoreTest, SavesAChangeByItselfAndThenRests)
{
    Store store(path, clock);
    store.set("key", "first");
    clock.advance(1s);
    EXPECT_EQ(onDisk("key"), "first");
    // An equal value is no change, so no save may become due.
    store.set("key", "first");
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(StoreTest, ALateBackgroundWriteDoesNotUndoAFlush)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    std::latch flushed(1);
    // The task below holds the only thread, so the write of "old" cannot run before the flush of
    // "new" is done.
    pool->setMaxThreadCount(1);
    pool->start([&] { flushed.wait(); });

    Store store(path, clock);
    store.set("key", "old");
    clock.advance(1s);
    store.set("key", "new");
    store.flush();
    // Must come before `onDisk`, which would otherwise wait forever for the blocked pool.
    flushed.count_down();
    EXPECT_EQ(onDisk("key"), "new");
    pool->setMaxThreadCount(threads);
}

TEST_F(StoreTest, SetsADamagedFileAside)
{
    files::makeFolder(folder.filePath("stores"));
    files::replace(path, R"({"key":"cut)");
    // Opening the store is what moves the cut file, so this comes before the look at the copy.
    EXPECT_EQ(onDisk("key"), "");
    EXPECT_EQ(files::read(path + ".damaged"), R"({"key":"cut)");
}
