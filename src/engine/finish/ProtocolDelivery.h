#pragma once

#include "engine/work/ProtocolIdentity.h"

#include <QList>

/// The file work of the finish. It shares nothing with the application, so any thread may do it.
struct ProtocolDelivery {
    Folders folders;
    ProtocolIdentity protocol;
    /// If not, a PDF that lies there is the preview's and is only removed.
    bool CreatePdf = true;

    /// Writes the copies and the archive, each whole and synced, and deletes nothing of the
    /// protocol. The archive appears last, with a mark in the work folder that stays until
    /// close(). Throws a Failure.
    void write() const;

    /// Removes the protocol's files, to be called after write(). Throws a Failure only while the
    /// protocol is still whole.
    void clearAway() const;
    /// The last act of a finish, once the protocol is no longer listed. Throws a Failure.
    void close() const;

    /// The finishes that were cut short after publishing their archive, whether it still lies in
    /// the upload folder or not. Of those cut short before, it removes what they had begun, so
    /// that their protocols stay in work, to be finished again. Throws a Failure.
    static QList<ProtocolDelivery> interrupted(const Folders& folders);
};
