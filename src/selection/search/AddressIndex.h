#pragma once

#include "core/data/AddressBook.h"

#include <string>
#include <vector>

/// The searched fields of all addresses, folded once and side by side, so that a keystroke costs
/// one pass over a few megabytes and no allocation but the result.
class AddressIndex
{
public:
    /// By the record's id. The numbers are those of the radio buttons.
    enum class Filter { All = 1, Above1000 = 2, Below1000 = 3 };

    AddressIndex(const AddressBook& book, const ColumnMap& columns);

    /// The places in the book of the addresses found, in its order. One that is found both by its
    /// contract number and by its name or street is listed twice.
    std::vector<int> search(const QString& text, Filter filter) const;

private:
    /// Where the fields of one address end in m_text. The first name directly follows the name.
    struct Entry {
        quint32 name;
        quint32 firstName;
        quint32 street;
        quint32 contractNumber;
        Filter group;
    };

    quint32 appendFolded(QByteArrayView field);

    std::string m_text;
    std::vector<Entry> m_entries;
};
