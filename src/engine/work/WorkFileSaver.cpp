#include "engine/work/WorkFileSaver.h"

#include "platform/Background.h"
#include "platform/files/Files.h"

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
    m_file->write(m_revision, m_document.snapshot());
}

void WorkFileSaver::abandon()
{
    m_file->close();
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
    background::run(
        this,
        [file = m_file, revision, pieces = m_document.snapshot()] {
            file->write(revision, pieces);
        },
        ended,
        [ended](const Failure& failure) {
            trace(failure);
            ended();
        });
}
