#pragma once

#include "core/data/ColumnMap.h"
#include "core/data/Rows.h"

#include <QVarLengthArray>

/// The landlord's addresses, followed by those entered on this tablet. It is loaded again after
/// every protocol, so it keeps the data as it came and decodes only the records that are asked for.
/// Copies share the data.
class AddressBook
{
public:
    /// UTF-8 views into the book, valid until it changes.
    using RawFields = QVarLengthArray<QByteArrayView, 32>;

    AddressBook() = default;
    /// Records are separated by "|=|", their fields by "|-|". UTF-8, unless a byte-order mark
    /// says otherwise.
    explicit AddressBook(QByteArray data);

    qsizetype size() const { return m_ends.size() + m_own.size(); }
    AddressRecord record(qsizetype index) const;
    RawFields rawFields(qsizetype index) const;

    /// An own record's id is the `Idd` of its row, and may equal one of the landlord's ids.
    bool isOwn(qsizetype index) const { return index >= m_ends.size(); }
    void appendOwn(const OwnAddress& address, const ColumnMap& columns);
    /// `index` must be that of an own address.
    void removeOwn(qsizetype index) { m_own.removeAt(index - m_ends.size()); }

private:
    QByteArray m_data;
    QList<quint32> m_ends; ///< Of each of the landlord's records in m_data.
    QList<QByteArrayList> m_own;
};
