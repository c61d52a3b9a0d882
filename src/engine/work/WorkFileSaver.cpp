#include "engine/work/WorkFileSaver.h"

#include "platform/Background.h"
#include "platform/files/Files.h"
#include "platform/store/Store.h"

#include <limits>
#include <mutex>

/// Shared with the writing thread. An older revision never replaces a newer one.
class WorkFileSaver::File
{
public:
    explicit File(const QString& path)
        : m_path(path)
    {
    }

    void write(quint64 revision, const QByteArrayList& pieces)
    {
        const std::scoped_lock lock(m_mutex);
        if (revision <= m_written)
            return;
        files::Replacement file(m_path);
        for (const QByteArray& piece : pieces)
            file.write(piece);
        file.commit();
        m_written = revision;
    }

    void close()
    {
        const std::scoped_lock lock(m_mutex);
        m_written = std::numeric_limits<quint64>::max();
    }

private:
    const QString m_path;
    std::mutex m_mutex;
    quint64 m_written = 0;
};

WorkFileSaver::WorkFileSaver(const ProtocolDocument& document, const QString& path)
    : m_document(document)
    , m_file(std::make_shared<File>(path))
{
}

WorkFileSaver::~WorkFileSaver()
{
    try {
        flush();
    } catch (const Failure& failure) {
        trace(failure);
    }
}

void WorkFileSaver::save()
{
    ++m_revision;
    if (!m_writing)
        startWrite();
}

void WorkFileSaver::flush()
{
    saving()();
}

void WorkFileSaver::abandon()
{
    m_file->close();
}

std::function<void()> WorkFileSaver::saving() const
{
    QList<background::Task> stores;
    for (const Store* store : m_stores)
        stores += store->saving();
    return [file = m_file, revision = m_revision, stores, pieces = m_document.snapshot()] {
        try {
            for (const background::Task& saveStore : stores)
                saveStore();
        } catch (const Failure&) {
            // The stores may lie on another disk, and the document matters more.
            file->write(revision, pieces);
            throw;
        }
        file->write(revision, pieces);
    };
}

void WorkFileSaver::startWrite()
{
    const quint64 revision = m_revision;
    const auto ended = [this, revision] {
        m_writing = false;
        if (m_revision != revision)
            startWrite();
    };
    m_writing = true;
    background::run(this, saving(), ended, [ended](const Failure& failure) {
        trace(failure);
        ended();
    });
}
