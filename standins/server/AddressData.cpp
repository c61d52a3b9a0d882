/*
 * Turns a text table of tenants into a string that maps column names to positions and a byte array
 * of joined records. Both entry points split the table with the same helper, take the first row
 * off as the heading and join fields and entries with the same two separators.
 */
#include "server/AddressData.h"

#include "platform/Failure.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

using Row = QByteArrayList;

constexpr auto recordSeparator = "|=|";
constexpr auto fieldSeparator = "|-|";

QList<Row> rowsOf(const QByteArray& table)
{
    QList<Row> rows;
    for (const QByteArray& line : table.split('\n')) {
        // Trimming also removes the carriage return of a CRLF line end, which would otherwise
        // stick to the last field.
        if (!line.trimmed().isEmpty())
            rows << line.trimmed().split(';');
    }
    if (rows.isEmpty())
        throw Failure("The address table has no heading");
    return rows;
}

QString columnTable(const Row& heading)
{
    QStringList entries;
    // Column 0, the id, gets no entry: "Id;Name;Town" becomes "Name|-|1|=|Town|-|2".
    for (int column = 1; column < heading.size(); ++column)
        entries << QString(heading[column]) + fieldSeparator + QString::number(column);
    return entries.join(recordSeparator);
}

} // namespace

AddressData AddressData::fromTable(const QByteArray& table)
{
    QList<Row> rows = rowsOf(table);
    const Row heading = rows.takeFirst();
    QByteArrayList records;
    for (const Row& row : rows)
        records << row.join(fieldSeparator);
    return {columnTable(heading), records.join(recordSeparator)};
}

AddressData AddressData::generate(const QByteArray& table, int count)
{
    QList<Row> rows = rowsOf(table);
    const Row heading = rows.takeFirst();
    if (rows.isEmpty())
        throw Failure("The address table has no tenants to draw from");

    QRandomGenerator random(1);
    QByteArrayList records;
    for (int i = 0; i < count; ++i) {
        Row row{QByteArray::number(1001 + i)};
        // value() gives an empty field where the drawn row is shorter than the heading.
        for (int column = 1; column < heading.size(); ++column)
            row << rows.at(random.bounded(rows.size())).value(column);
        records << row.join(fieldSeparator);
    }
    return {columnTable(heading), records.join(recordSeparator)};
}
