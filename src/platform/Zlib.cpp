/*
 * Unpacks and packs whole buffers with zlib. inflate() lets its output grow until the stream ends,
 * fails or passes the limit; deflate() reserves the worst case and so needs one call.
 */
#include "platform/Zlib.h"

#include "platform/Failure.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

QByteArray zlib::inflate(QByteArrayView packed, qsizetype limit)
{
    z_stream stream{};
    // The size is tested before the stream is set up, so a refusal leaves nothing to release.
    if (packed.size() > std::numeric_limits<int>::max() || inflateInit(&stream) != Z_OK)
        throw Failure("cannot start to inflate");
    const QScopeGuard end([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());

    QByteArray bytes;
    qsizetype size = 0;
    int status = Z_OK;
    // For 100 packed bytes the buffer starts at 464 and doubles to 928 once full. Cut-off input
    // makes no progress in a further pass; zlib then returns Z_BUF_ERROR, which ends the loop.
    while (status == Z_OK && size <= limit) {
        // One byte beyond the limit tells data that fills it from data that exceeds it.
        bytes.resize(std::min(limit + 1, std::max(2 * size, 4 * packed.size() + 64)));
        // resize() may have moved the buffer, so the pointer is worked out anew.
        stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + size);
        stream.avail_out = uInt(bytes.size() - size);
        status = ::inflate(&stream, Z_NO_FLUSH);
        size = qsizetype(stream.total_out);
    }
    if (size > limit)
        throw Failure(QString("compressed data holds more than %1 bytes").arg(limit));
    if (status != Z_STREAM_END)
        throw Failure("compressed data is damaged or cut off");
    bytes.resize(size);
    bytes.squeeze();
    return bytes;
}

QByteArray zlib::deflate(QByteArrayView bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    // `size` takes the capacity in and brings the packed length out.
    const int status = compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                                reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()));
    if (status != Z_OK)
        throw Failure("cannot deflate");
    packed.resize(qsizetype(size));
    return packed;
}
