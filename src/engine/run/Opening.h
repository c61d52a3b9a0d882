#pragma once

#include "core/data/Rows.h"
#include "engine/work/ProtocolIdentity.h"

#include <QDateTime>

/// What every opening of a protocol notes in its document and its log.
namespace opening {

/// The date and calendar keys of `General`, which the update commands may use.
void stampDates(Element General, const QDateTime& now);

/// Whose protocol it is, for the log.
QStringList landlordLines(int VermieterIdd, const QString& VermieterIddName,
                          const Landlord& landlord);
QStringList identityLines(const ProtocolIdentity& identity);

} // namespace opening
