#pragma once

#include "platform/files/PlainName.h"
#include "platform/time/Clock.h"

#include <QStringList>

/// The log that travels in a protocol's archive. Its lines wait in memory until the protocol is
/// finished. A log that cannot be started never stops the protocol; only its close throws, as the
/// finish must not deliver an archive without it.
class ProtocolLog
{
public:
    /// The log's path: in `workFolder`, named after the protocol's work file.
    static QString path(const QString& workFolder, const PlainName& workFile);

    explicit ProtocolLog(const Clock& clock);

    /// Starts the file afresh with its header; waiting lines stay.
    void create(const QString& path);
    void append(const QString& text) { LOGMem += text; }
    /// Adds the waiting lines to the file, all stamped with the present time, and syncs it. Throws
    /// a Failure; the lines then stay waiting.
    void close(const QString& path);

    QStringList LOGMem;

private:
    QByteArray stamped(const QStringList& texts) const;

    const Clock& m_clock;
};
