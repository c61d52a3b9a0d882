#pragma once

#include "core/data/AddressBook.h"

#include <string>
#include <vector>

/// The searched fields of all addresses, folded once and side by side, so that a keystroke costs
/// one pass over a few megabytes and no allocation but the result.
class AddressIndex
{
public:
    /// The numbers are those of the radio buttons. The landlord's records are those with an id
    /// above 1000; the own ones are told by where they stand in the book, since their ids come
    /// from the table's sequence and pass 1000 in time.
    enum class Filter { All = 1, Landlord = 2, Own = 3 };

    AddressIndex(const AddressBook& book, const ColumnMap& columns);

    /// The places in the book of the addresses found, in its order. One that is found both by its
    /// contract number and by its name or street is listed twice.
    std::vector<int> search(const QString& text, Filter filter) const;

    /// The search text that lists an address by its surname and street, whatever they hold.
    static QString searchFor(const QString& surname, const QString& street);

private:
    /// Where the fields of one address end in m_text; each begins where the one before ends. The
    /// first name directly follows the name.
    struct Entry {
        quint32 nameEnd;
        quint32 firstNameEnd;
        quint32 streetEnd;
        quint32 contractNumberEnd;
        Filter group;
    };

    quint32 appendFolded(QByteArrayView field);

    std::string m_text;
    std::vector<Entry> m_entries;
};
