#pragma once

#include "core/data/Rows.h"
#include "engine/commands/Tenant.h"
#include "engine/creation/TemplatePlaceholders.h"
#include "engine/work/ProtocolIdentity.h"

#include <QDateTime>

/// What goes into a new protocol.
namespace creation {

/// Who is recording it, and on which device.
struct Author {
    QString TabIdd;
    QString MacAdr;
    QString UserVorname;
    QString UserNachname;
    QString VermieterIdd;
    QString UserTelefon;
    QString UserSex;
};

/// Names a protocol after its template, the tablet and the time. Where the names are taken, as
/// after the clock was set back, the next free second stands in for the time.
/// Throws a Failure if the template's file name is not plain.
ProtocolIdentity name(const TemplateRow& row, const QString& TabIdd, const QDateTime& now,
                      const Folders& folders);

using Field = std::pair<QString, QString>;

/// The placeholders for the protocol's names and its author, in the order in which they are logged.
QList<Field> rootFields(const ProtocolIdentity& identity, const Author& author);

/// All placeholders. Of two with one name, a date wins over a column and a column over a root
/// field.
placeholders::Values placeholderValues(const ProtocolIdentity& identity, const Author& author,
                                       const Tenant& tenant, const QDateTime& now);

InWorkRow inWorkRow(const ProtocolIdentity& identity, const Tenant& tenant);

} // namespace creation
