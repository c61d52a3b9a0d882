#pragma once

#include "engine/work/ProtocolIdentity.h"

/// The file work of the finish. It shares nothing with the application, so any thread may do it.
struct ProtocolDelivery {
    Folders folders;
    ProtocolIdentity protocol;
    /// If not, a PDF that lies there is the preview's and is only removed.
    bool CreatePdf = true;

    /// Writes the copies and the archive, each whole and synced, and deletes nothing of the
    /// protocol. The archive appears last. Throws a Failure.
    void write() const;

    /// Removes the protocol's files, to be called after write(). Throws a Failure only while the
    /// protocol is still whole.
    void clearAway() const;
};
