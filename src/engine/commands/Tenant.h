#pragma once

#include "core/data/ColumnMap.h"

#include <optional>

/// The tenant of a protocol, as its placeholders and pre-commands see them.
struct Tenant {
    ColumnMap columns;
    AddressRecord Mieter;
    /// The protocol is for nobody; the record does not count.
    bool LeerMieter = false;

    /// Nothing for the empty tenant, an unknown column or a record that is too short.
    std::optional<QString> value(const QString& column) const
    {
        const int number = columns.number(column);
        if (LeerMieter || number < 0 || number >= Mieter.size())
            return std::nullopt;
        return Mieter[number];
    }
};
