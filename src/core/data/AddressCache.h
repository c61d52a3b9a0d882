#pragma once

#include "core/data/AddressBook.h"

/// The landlord's addresses as the server last sent them: one zlib stream. Any thread may call
/// these functions; they throw a Failure for data that does not inflate.
namespace addressCache {

AddressBook read(const QString& path);

/// Leaves the old file unless `Daten` is sound. A cache that cannot be written is only traced:
/// the day's work can go on with the addresses that came.
AddressBook renew(const QString& path, const QByteArray& Daten);

} // namespace addressCache
