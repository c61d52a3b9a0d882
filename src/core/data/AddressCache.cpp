/*
 * Keeps the stream compressed on disk and inflates it on every read; `renew` inflates before it
 * replaces the file, so data that fails throws while the old cache still stands.
 */
#include "core/data/AddressCache.h"

#include "platform/Failure.h"
#include "platform/Zlib.h"
#include "platform/files/Files.h"

AddressBook addressCache::read(const QString& path)
{
    return AddressBook(zlib::inflate(files::read(path)));
}

AddressBook addressCache::renew(const QString& path, const QByteArray& Daten)
{
    AddressBook book(zlib::inflate(Daten));
    try {
        files::replace(path, Daten);
    } catch (const Failure& failure) {
        trace(failure);
    }
    return book;
}
