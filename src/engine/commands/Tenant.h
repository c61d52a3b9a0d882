#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

/// The tenant of a protocol, as its placeholders and pre-commands see them.
struct Tenant {
    /// The landlord's address columns: name to number.
    QHash<QString, int> TranslateStrNr;
    /// The address record by column number.
    QStringList Mieter;
    /// The protocol is for nobody; the record does not count.
    bool LeerMieter = false;

    /// Nothing for the empty tenant, an unknown column or a record that is too short.
    std::optional<QString> value(const QString& column) const
    {
        const int number = TranslateStrNr.value(column, -1);
        if (LeerMieter || number < 0 || number >= Mieter.size())
            return std::nullopt;
        return Mieter[number];
    }
};
