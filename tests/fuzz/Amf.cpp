// A server's answer: the envelope, its values, and the compressed addresses in them.

#include "platform/amf/Amf.h"

#include "core/data/AddressBook.h"
#include "fuzz/support/FuzzTarget.h"
#include "platform/Zlib.h"
#include "platform/amf/ResultRecord.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"

#include <QDir>

namespace {

// Caps the inflated size at 65536 bytes, since a few compressed bytes can grow enormously.
constexpr qsizetype inflateLimit = 1 << 16;

void readAddresses(const QByteArray& records, const QString& StringTable)
{
    const ColumnMap columns = ColumnMap::parse(StringTable);
    AddressBook book(records);
    book.appendOwn({}, columns);
    for (qsizetype index = 0; index < book.size(); ++index)
        columns.field(book.record(index), "PER_NAME1");
}

// Reads each key as every type, whatever it really holds, because a server may send any type under
// any name. A value that is no map has no keys, and then only the constructor is tried.
void readResult(const QVariant& value)
{
    const ResultRecord result(value);
    for (const QString& key : value.toMap().keys()) {
        result.integer(key);
        result.isTrue(key);
        result.record(key);
        // Hardly a changed stream passes zlib's checksum, so the addresses are read bare too.
        QByteArray records = result.bytes(key);
        // If inflating throws, the assignment never happens and records keeps the bytes as they
        // came.
        fuzz::attempt([&] { records = zlib::inflate(records, inflateLimit); });
        readAddresses(records, result.text("StringTable"));
    }
}

} // namespace

QByteArrayList fuzz::seeds()
{
    QByteArrayList seeds;
    const QDir fixtures(sourcePath("tests/fixtures/amf"));
    for (const QString& name : fixtures.entryList({"*.bin"}))
        seeds += files::read(fixtures.filePath(name));

    // "|=|" parts the records and "|-|" their fields. With the table below, PER_NAME1 is field 2,
    // so the first record gives "Müller". The second has an empty first name.
    const QByteArray records = "1001|-|Jörg|-|Müller|=|1002|-||-|Weiß";
    // Each form of the addresses gets a seed, so that both the bare and the compressed road are
    // open from the start.
    for (const QByteArray& Daten : {records, zlib::deflate(records)}) {
        const QVariantMap result{{"StringTable", "PER_VORNAME|-|1|=|PER_NAME1|-|2"},
                                 {"Daten", Daten}};
        seeds += amf::encode({"/1/onResult", "", result});
    }
    return seeds;
}

void fuzz::feed(const QByteArray& input)
{
    for (const amf::Message& message : amf::decode(input))
        readResult(message.value);
}
