/*
 * Checks that rows outlast reopening the database file, and that changes to documents in work
 * touch only their own row. The first test opens the same path twice with one LocalDatabase, while
 * the second uses a database in memory.
 */
#include "core/data/LocalDatabase.h"
#include "platform/Failure.h"
#include "support/Testing.h"

#include <QTemporaryDir>

TEST(LocalDatabase, KeepsItsRowsFromOneStartToTheNext)
{
    const QTemporaryDir folder;
    // The numbers stand out of order on purpose, so the comparison after reopening also shows that
    // the given order is kept.
    const QList<TemplateRow> templates = {{"9", "Auszug", "b.xml", "2", "b"}, {"3", "Einzug"}};
    const Landlord landlord{.Titel = "Lindenhof", .PLZ = "04109"};
    LocalDatabase database;
    database.open(folder.filePath("quartello.db"));
    EXPECT_FALSE(database.landlord());
    database.replaceLandlord(1, "old", {.Titel = "Old"});
    database.replaceLandlord(1, "new", landlord);
    database.replaceTemplates({{"1", "Old"}});
    database.replaceTemplates(templates);
    database.addOwnAddress({.PER_NAME1 = "Gone"});
    database.removeOwnAddress(1);
    database.addOwnAddress({.PER_NAME1 = "O'Neill"});

    database.open(folder.filePath("quartello.db"));
    EXPECT_EQ(database.landlord(), landlord);
    EXPECT_EQ(database.templates(), templates);
    ASSERT_EQ(database.ownAddresses().size(), 1);
    // The removed address had number 1, and that number must not be given out again. The quote in
    // the name shows that text reaches the database unaltered.
    EXPECT_EQ(database.ownAddresses()[0].Idd, 2);
    EXPECT_EQ(database.ownAddresses()[0].PER_NAME1, "O'Neill");
}

TEST(LocalDatabase, ADocumentChangesOnlyAKnownColumnOfItsOwnRow)
{
    LocalDatabase database;
    database.open(":memory:");
    const int first = database.addInWork({.ProtokollDateiWork = "a.xml"});
    // The next call adds the same file name again and must replace this row, so its PER_NAME1 may
    // not appear in the final list.
    database.addInWork({.ProtokollDateiWork = "b.xml", .PER_NAME1 = "Left by a kill"});
    const int second = database.addInWork({.ProtokollDateiWork = "b.xml"});
    // The column name is accepted in any case, but a text that is more than a column name has to
    // throw before it changes anything.
    database.updateInWork(second, "per_name1", "O'Neill");
    EXPECT_THROW(database.updateInWork(second, "PER_ORT = 'x', Datum", "y"), Failure);
    EXPECT_THROW(database.updateInWork(second, "idd", "no number"), Failure);
    EXPECT_EQ(
        database.inWork(),
        (QList<InWorkRow>{{.Idd = first, .ProtokollDateiWork = "a.xml"},
                          {.Idd = second, .ProtokollDateiWork = "b.xml", .PER_NAME1 = "O'Neill"}}));

    database.removeInWorkByFile("b.xml");
    EXPECT_EQ(database.inWork().size(), 1);
    database.removeInWork(first);
    EXPECT_TRUE(database.inWork().isEmpty());
}
