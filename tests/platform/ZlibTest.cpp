/*
 * Sends data through `zlib` and back, and feeds it damaged, shortened and too large streams.
 */
#include "platform/Zlib.h"
#include "platform/Failure.h"
#include "support/Testing.h"

TEST(Zlib, ReadsAForeignStreamAndItsOwn)
{
    EXPECT_EQ(zlib::inflate(QByteArray::fromHex("789c4b4c4a0600024d0127")), "abc");
    // A result exactly as long as the limit still passes, here 0 and 1048576 bytes.
    for (const QByteArray& bytes : {QByteArray(""), QByteArray(1 << 20, 'x')})
        EXPECT_EQ(zlib::inflate(zlib::deflate(bytes), bytes.size()), bytes);
}

TEST(Zlib, RefusesDamagedCutOffAndOversizedData)
{
    const QByteArray packed = zlib::deflate(QByteArray(5000, 'x'));
    for (qsizetype size = 0; size < packed.size(); ++size)
        EXPECT_THROW(zlib::inflate(packed.first(size)), Failure) << size;
    // Inverts the last byte, part of the checksum that ends a zlib stream, while the packed data
    // before it stays whole.
    EXPECT_THROW(zlib::inflate(packed.chopped(1) + char(~packed.back())), Failure);
    EXPECT_THROW(zlib::inflate("<html>"), Failure);
    EXPECT_THROW(zlib::inflate(packed, 4999), Failure);
}
