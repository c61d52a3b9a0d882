/*
 * Packs archives on disk and in memory, then checks their bytes and what a failure leaves behind.
 * Two cases go through files in a temporary folder, where a failed write must leave the entries as
 * they were before it. Every refusal shows as a Failure exception.
 */
#include "platform/archive/Archive.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

TEST(Archive, StoresPhotosDeflatesTextAndKeepsTheOldArchiveWhenItFails)
{
    const QTemporaryDir folder;
    const QByteArray photo(100'000, 'p');
    const QByteArray text(100'000, 't');
    files::replace(folder.filePath("photo"), photo);
    files::replace(folder.filePath("text"), text);
    files::makeFolder(folder.filePath("upload"));
    const QString path = folder.filePath("upload/1.zip");

    archive::write(path,
                   {{"Küche.JPG", folder.filePath("photo")}, {"1.xml", folder.filePath("text")}});
    EXPECT_THROW(archive::write(path, {{"1.xml", folder.filePath("missing")}}), Failure);

    const QByteArray bytes = files::read(path);
    // The photo lies in the archive byte for byte, while the 100,000 equal letters of text must
    // shrink until they and all headers take less than 1000 bytes.
    EXPECT_TRUE(bytes.contains(photo));
    EXPECT_LT(bytes.size(), photo.size() + 1000);
    EXPECT_TRUE(archive::unpack(bytes, 200'000)
                == archive::Contents({{"Küche.JPG", photo}, {"1.xml", text}}));
    EXPECT_EQ(files::entries(folder.filePath("upload")), QStringList{"1.zip"});
}

TEST(Archive, RefusesWhatIsDamagedOrTooLarge)
{
    // The contents unpack to 13 + 87 + 0 = 100 bytes, so a limit of 100 just admits them and 99
    // does not.
    const archive::Contents contents{
        {"a.png", "first picture"}, {"b.txt", QByteArray(87, 'b')}, {"c", ""}};
    const QByteArray bytes = archive::pack(contents);
    EXPECT_EQ(archive::unpack(bytes, 100), contents);

    EXPECT_THROW(archive::unpack(bytes, 99), Failure);
    // The swapped letter keeps every length the same, so only a check of the content itself can
    // notice it.
    EXPECT_THROW(archive::unpack(QByteArray(bytes).replace("first", "fir5t"), 100), Failure);
    EXPECT_THROW(archive::unpack(bytes.chopped(10), 100), Failure);
    EXPECT_THROW(archive::unpack({}, 100), Failure);
}

TEST(Archive, ADiskThatFillsUpLeavesNoPartOfTheArchive)
{
    const QTemporaryDir folder;
    files::replace(folder.filePath("photo"), QByteArray(500'000, 'p'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{100'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const QScopeGuard restore([&] { setrlimit(RLIMIT_FSIZE, &usual); });

    EXPECT_THROW(archive::write(folder.filePath("1.zip"), {{"a.jpg", folder.filePath("photo")}}),
                 Failure);
    EXPECT_EQ(files::entries(folder.path()), QStringList{"photo"});
}
