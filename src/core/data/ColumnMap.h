#pragma once

#include <QHash>
#include <QStringList>

/// One tenant's address: texts by column number, the record's id at 0.
using AddressRecord = QStringList;

/// Which column of the landlord's addresses stands where.
struct ColumnMap {
    QStringList TranslateNrStr; ///< Empty where a number has no name.
    QHash<QString, int> TranslateStrNr;

    /// Reads entries like "PER_NAME1|-|2", joined by "|=|". Of two that clash the later one holds.
    static ColumnMap parse(const QString& StringTable);

    /// -1 for a column that the landlord does not have.
    int number(const QString& name) const { return TranslateStrNr.value(name, -1); }

    /// Empty if the landlord or the record lacks the column.
    QString field(const AddressRecord& record, const QString& name) const
    {
        return record.value(number(name));
    }
};
