#pragma once

#include <QByteArray>
#include <QString>

/// A landlord's tenants in the form in which they are sent.
struct AddressData {
    QString StringTable;
    QByteArray records; ///< Not yet compressed.

    /// From lines of fields separated by ";". The first line names the columns; the first column
    /// is the id.
    static AddressData fromTable(const QByteArray& table);

    /// `count` different tenants with the ids from 1001 on, each field drawn from the same column
    /// of `table`. The same arguments always give the same data.
    static AddressData generate(const QByteArray& table, int count);
};
