#include "engine/work/WorkFileSaver.h"

#include "platform/Background.h"
#include "platform/files/Files.h"
#include "platform/files/WriteOrder.h"
#include "platform/store/Store.h"

namespace {

void write(const QString& path, const QByteArrayList& pieces)
{
    files::Replacement file(path);
    for (const QByteArray& piece : pieces)
        file.write(piece);
    file.commit();
}

} // namespace

WorkFileSaver::WorkFileSaver(const ProtocolDocument& document, const QString& path)
    : m_document(document)
    , m_path(path)
    , m_order(std::make_shared<WriteOrder>())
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
    m_order->close();
}

std::function<void()> WorkFileSaver::saving() const
{
    QList<background::Task> stores;
    for (const Store* store : m_stores)
        stores += store->saving();
    return [path = m_path, order = m_order, revision = m_revision, stores,
            pieces = m_document.snapshot()] {
        const auto saveDocument = [&] { order->admit(revision, [&] { write(path, pieces); }); };
        try {
            for (const background::Task& saveStore : stores)
                saveStore();
        } catch (const Failure&) {
            // The stores may lie on another disk, and the document matters more.
            saveDocument();
            throw;
        }
        saveDocument();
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
