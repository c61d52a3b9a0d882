#pragma once

#include <QByteArray>

/// Data in the zlib format (RFC 1950), as the server sends and the address cache keeps it.
namespace zlib {

/// Many times the largest address list, and still within a tablet's memory.
inline constexpr qsizetype defaultLimit = 256 << 20;

/// Throws a Failure for damaged or cut-off data, and as soon as it grows beyond `limit` bytes.
QByteArray inflate(QByteArrayView packed, qsizetype limit = defaultLimit);

QByteArray deflate(QByteArrayView bytes);

} // namespace zlib
