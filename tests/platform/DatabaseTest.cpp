/*
 * Runs statements on an SQLite database in memory and checks that a transaction is undone when its
 * body throws.
 */
#include "platform/Database.h"
#include "platform/Failure.h"
#include "support/Testing.h"

TEST(Database, AFailedTransactionLeavesTheOldRows)
{
    Database database;
    EXPECT_THROW(database.execute("SELECT 1"), Failure);
    database.open(":memory:");
    database.execute("CREATE TABLE T (Name TEXT NOT NULL)");
    database.execute("INSERT INTO T VALUES (?)", {"old"});

    const auto failing = [&] {
        database.execute("DELETE FROM T");
        // NOT NULL refuses this row after the DELETE has already run, so only a rollback can bring
        // the old row back.
        database.execute("INSERT INTO T VALUES (NULL)");
    };
    EXPECT_THROW(database.transaction(failing), Failure);
    // A null QString has to arrive as empty text, since NULL would break the column's constraint.
    database.transaction([&] { database.execute("INSERT INTO T VALUES (?)", {QString()}); });
    EXPECT_EQ(database.execute("SELECT * FROM T"),
              (QList<Database::Row>{{{"Name", "old"}}, {{"Name", ""}}}));
}
