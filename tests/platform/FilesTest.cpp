/*
 * Replaces, removes and sweeps files in temporary folders, then compares what is left with what
 * should be. A replacement writes beside its target and takes its place only on commit, so a
 * process cut short can leave a stray file behind, which the sweep must tell from files that
 * belong there. The last case checks which names may be joined to a folder at all.
 */
#include "platform/files/Files.h"
#include "platform/Failure.h"
#include "platform/files/PlainName.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QTemporaryDir>

TEST(Files, AReplacementShowsNothingBeforeItsCommit)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("work.xml");
    files::replace(path, "old");
    {
        // Leaving the scope without a commit drops the half-written bytes: the old content stays
        // and no temporary file remains.
        files::Replacement abandoned(path);
        abandoned.write("half");
        EXPECT_EQ(files::read(path), "old");
    }
    EXPECT_EQ(files::read(path), "old");
    EXPECT_EQ(files::entries(folder.path()), QStringList{"work.xml"});

    files::replace(path, "new", files::Access::OwnerOnly);
    EXPECT_EQ(files::read(path), "new");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_THROW(files::replace(folder.filePath("missing/work.xml"), "new"), Failure);
}

TEST(Files, RemovingFollowsNoLink)
{
    const QTemporaryDir folder;
    files::makeFolder(folder.filePath("outside"));
    files::makeFolder(folder.filePath("work"));
    files::replace(folder.filePath("outside/keep"), "1");
    ASSERT_TRUE(QFile::link(folder.filePath("outside"), folder.filePath("work/link")));
    ASSERT_TRUE(QFile::link(folder.filePath("outside"), folder.filePath("res")));

    files::remove(folder.filePath("work"));
    // With a trailing slash the system resolves a link to the folder it points to, so the slash
    // must not lead the removal into "outside".
    files::remove(folder.filePath("res/"));
    // Removing what does not exist is no failure.
    files::remove(folder.filePath("never there"));

    EXPECT_EQ(files::entries(folder.path()), QStringList{"outside"});
    EXPECT_TRUE(files::exists(folder.filePath("outside/keep")));
}

TEST(Files, OnlyWhatAReplacementCutShortLeftIsSwept)
{
    const QTemporaryDir folder;
    files::makeFolder(folder.filePath("work/a_1"));
    // The kept names are near misses. A leftover is an existing file's name plus a dot and six
    // letters: here b_2.xml does not exist, Ab12cd has digits, and Abcde and Abcdefg have five and
    // seven letters.
    const QStringList kept{"work/a_1.xml",
                           "work/a_1.tmp",
                           "work/a_1/foto.jpg",
                           "work/b_2.xml.xQEqdf",
                           "work/a_1/foto.jpg.Ab12cd",
                           "work/a_1/foto.jpg.Abcde",
                           "work/a_1.xml.Abcdefg"};
    for (const QString& name :
         kept + QStringList{"work/a_1.xml.xQEqdf", "work/a_1/foto.jpg.ABCdef"})
        files::replace(folder.filePath(name), "bytes");

    files::removeLeftovers(folder.path());

    QStringList left;
    for (QDirIterator each(folder.path(), QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();)
        left += QDir(folder.path()).relativeFilePath(each.next());
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);

    // In the user's folder, only what cannot be the user's own.
    const QTemporaryDir user;
    // With the second argument set the rule is narrower: six letters all small or all capital may
    // be a user's own ending, and a file beside a .odt stays even with mixed letters.
    const QStringList own{"Miete.pdf", "Miete.pdf.backup", "Miete.pdf.SIGNED", "Brief.odt",
                          "Brief.odt.xQEqdf"};
    for (const QString& name : own + QStringList{"Miete.pdf.xQEqdf"})
        files::replace(user.filePath(name), "bytes");
    files::removeLeftovers(user.path(), true);
    QStringList userLeft = QDir(user.path()).entryList(QDir::Files);
    userLeft.sort();
    QStringList userExpected = own;
    userExpected.sort();
    EXPECT_EQ(userLeft, userExpected);
}

TEST(PlainName, CannotLeaveItsFolder)
{
    for (const char* name : {"", ".", "..", "a/b", "../a", "a\\b", "/etc", "a\nb"})
        EXPECT_FALSE(PlainName::from(name)) << name;
    // The explicit length carries the zero character and the x behind it into the string. Without
    // it the text would end at "..", which is already covered above.
    EXPECT_FALSE(PlainName::from(QString::fromLatin1("..\0x", 4)));
    // Dots within a longer name are harmless; only a name that is "." or ".." as a whole is
    // refused.
    EXPECT_EQ(QString("work") / PlainName("Übergabe 1..xml"), "work/Übergabe 1..xml");
}
