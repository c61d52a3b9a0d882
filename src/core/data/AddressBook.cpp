/*
 * Indexes the landlord's records by where each one ends and cuts out fields only on request. The
 * constructor stores the ends, rawFields takes a record's start from the end before it, and
 * `record` decodes what rawFields returns. Own addresses lie in a second list behind them, so an
 * index past the last stored end leads there.
 */
#include "core/data/AddressBook.h"

#include "core/data/Fields.h"

#include <QStringDecoder>

#include <string_view>

namespace {

constexpr size_t separatorSize = 3;

/// Calls `found` with the start and end of each part of `bytes` between the separators "|m|".
void split(QByteArrayView bytes, char middle, auto found)
{
    const std::string_view text(bytes.data(), size_t(bytes.size()));
    size_t start = 0;
    // The middle character is much rarer than the bar, so the search runs in long strides.
    for (size_t at = text.find(middle, 1); at < text.size(); at = text.find(middle, at + 1)) {
        // In "a|-|b" the dash is at 2, so the first part is 0 to 1 and the next starts at 4. `at >
        // start` keeps the bar that closed one separator from also opening another.
        if (at > start && at + 1 < text.size() && text[at - 1] == '|' && text[at + 1] == '|') {
            found(start, at - 1);
            start = at + 2;
        }
    }
    found(start, text.size());
}

QByteArray asUtf8(QByteArray data)
{
    const auto marked = QStringConverter::encodingForData(data);
    if (marked == QStringConverter::Utf8)
        data.remove(0, 3);
    else if (marked)
        data = QString(QStringDecoder(*marked).decode(data)).toUtf8();
    return data;
}

} // namespace

AddressBook::AddressBook(QByteArray data)
    : m_data(asUtf8(std::move(data)))
{
    // `split` reports a last part even for empty bytes, which would give an empty book one record.
    if (!m_data.isEmpty())
        split(m_data, '=', [this](size_t, size_t end) { m_ends += quint32(end); });
}

AddressRecord AddressBook::record(qsizetype index) const
{
    AddressRecord record;
    for (const QByteArrayView field : rawFields(index))
        record += QString::fromUtf8(field);
    return record;
}

AddressBook::RawFields AddressBook::rawFields(qsizetype index) const
{
    if (isOwn(index)) {
        const QByteArrayList& own = m_own[index - m_ends.size()];
        return {own.begin(), own.end()};
    }
    const size_t first = index == 0 ? 0 : m_ends[index - 1] + separatorSize;
    const QByteArrayView record(m_data.data() + first, m_data.data() + m_ends[index]);
    RawFields fields;
    split(record, '-', [&](size_t start, size_t end) {
        fields.append(QByteArrayView(record.data() + start, record.data() + end));
    });
    return fields;
}

void AddressBook::appendOwn(const OwnAddress& address, const ColumnMap& columns)
{
    // One field at least, as the id needs place 0 even when no column is known.
    QByteArrayList record(std::max<qsizetype>(columns.TranslateNrStr.size(), 1));
    record[0] = QByteArray::number(address.Idd);
    for (const auto& [name, member] : fields::ownAddress) {
        // Number 0 is passed over so that no column overwrites the id.
        if (const int number = columns.number(name); number > 0)
            record[number] = (address.*member).toUtf8();
    }
    m_own.append(record);
}
