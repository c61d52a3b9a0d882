#pragma once

#include "drive/Tablet.h"
#include "support/Documents.h"

/// Runs whole protocols in the real window, without a server, a start-up or the selection. It is
/// tablet 17, and the tenant is whoever the root's selection state names: at first an empty record.
class ProtocolStand : public Tablet
{
public:
    ProtocolStand();

    /// Stores `templateText` as the template "probe.xml", creates a protocol from it as a tap on
    /// its row does, and returns at its first page. documents::templateText() writes a short one.
    void start(const QByteArray& templateText);

    /// Launches the application afresh and opens the newest protocol in work.
    void reopen();

    ProtocolState& protocol() { return root().protocol; }
    /// The work file of the protocol opened last, once the writes under way have ended.
    ProtocolDocument saved();
    const QString& workFile() const { return m_workFile; }

private:
    void prepare();

    QString m_workFile;
};
