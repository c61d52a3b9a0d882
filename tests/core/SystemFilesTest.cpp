/*
 * Pins down two formats: the switches in a local ini text, and the uploader's settings as counted
 * records on disk.
 */
#include "core/data/LocalIni.h"
#include "core/data/UploaderConfig.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

TEST(LocalIni, ReadsSwitchesWithAnyLineEnd)
{
    const QMap<QString, QString> expected = {{"A", "1"}, {"B", "1;2;3"}, {"D", "\t2"}};
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        // A blank before the semicolon makes a remark, so B keeps its semicolons. C is dropped for
        // its second equals sign, and the later D wins with its tab intact.
        const QByteArrayList lines = {"\xEF\xBB\xBF A = 1 ; no logo", "B=1;2;3", "C=1=2", "D=1",
                                      "D=\t2"};
        EXPECT_EQ(localIni::parse(lines.join(lineEnd)), expected);
    }
}

TEST(UploaderConfig, IsEightCountedRecordsForTheOwnerAlone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("uploader.cfg");
    const FtpSettings ftp{.FtpHost = "ä", .FtpPort = "21", .FtpPassAll = QString(300, '=')};
    uploaderConfig::write(path, ftp);
    // The text of this record alone exceeds 65535, the most that two count bytes can hold. The
    // read below shows that the earlier file survives the failure.
    EXPECT_THROW(uploaderConfig::write(path, {.FtpHost = QString(65535, 'x')}), Failure);

    const QByteArray bytes = files::read(path);
    // The count has its high byte first: 8 bytes of "FtpHost=", 2 of "ä" in UTF-8 and a line feed
    // make 11, hex 0B.
    EXPECT_EQ(bytes.first(26).toPercentEncoding("="), "%00%0BFtpHost=%C3%A4%0A%00%0BFtpPort=21%0A");
    EXPECT_EQ(bytes.last(25).toPercentEncoding("="), "%00%0CFirstStart=%0A%00%09ReStart=%0A");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(uploaderConfig::read(path), ftp);

    // Without its final line feed the last record is one byte shorter than its count says.
    files::replace(path, bytes.chopped(1));
    EXPECT_THROW(uploaderConfig::read(path), Failure);
}
