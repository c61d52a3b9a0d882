#pragma once

#include <QtGlobal>

#include <limits>
#include <mutex>

/// Shared by the writes of one file, which may arrive from any thread and in any order: an older
/// revision never replaces a newer one. Revision 0 is what the file held at first.
class WriteOrder
{
public:
    /// Calls `write` unless this revision or a later one is written. If it throws, none is.
    void admit(quint64 revision, const auto& write)
    {
        const std::scoped_lock lock(m_mutex);
        if (revision <= m_written)
            return;
        write();
        m_written = revision;
    }

    /// Waits for the write under way, and admits no more.
    void close()
    {
        const std::scoped_lock lock(m_mutex);
        m_written = std::numeric_limits<quint64>::max();
    }

private:
    std::mutex m_mutex;
    quint64 m_written = 0;
};
