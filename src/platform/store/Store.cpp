#include "platform/store/Store.h"

#include "platform/Background.h"
#include "platform/files/Files.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

namespace {

// Long enough to gather a burst of changes into one write.
constexpr Duration saveDelay = 500ms;

QVariantMap load(const QString& path)
{
    if (!files::exists(path))
        return {};
    const QByteArray bytes = files::read(path);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) {
        trace(Failure(path + " is damaged"));
        files::replace(path + ".damaged", bytes, files::Access::OwnerOnly);
    }
    return document.object().toVariantMap();
}

} // namespace

/// Shared with the writes under way. They may arrive in any order: an older state never replaces
/// a newer one.
class Store::File
{
public:
    explicit File(const QString& path)
        : m_path(path)
    {
    }

    void write(const QVariantMap& values, quint64 revision)
    {
        const std::scoped_lock lock(m_mutex);
        if (revision <= m_written)
            return;
        files::makeFolder(QFileInfo(m_path).path());
        files::replace(m_path, QJsonDocument::fromVariant(values).toJson(QJsonDocument::Compact),
                       files::Access::OwnerOnly);
        m_written = revision;
    }

private:
    const QString m_path;
    std::mutex m_mutex;
    quint64 m_written = 0;
};

Store::Store(const QString& path, Clock& clock)
    : m_file(std::make_shared<File>(path))
    , m_values(load(path))
    , m_saveTimer(clock)
{
    listen(&m_saveTimer, &Timer::timeout, &m_saveTimer, [this] { saveInBackground(); });
}

Store::~Store()
{
    try {
        flush();
    } catch (const Failure& failure) {
        trace(failure);
    }
}

void Store::clear()
{
    m_values.clear();
    changed();
}

void Store::flush()
{
    m_file->write(m_values, m_revision);
    m_saveTimer.stop();
}

std::function<void()> Store::saving() const
{
    return [file = m_file, values = m_values, revision = m_revision] {
        file->write(values, revision);
    };
}

void Store::change(const QString& key, const QVariant& value)
{
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    changed();
}

void Store::changed()
{
    ++m_revision;
    if (!m_saveTimer.isRunning())
        m_saveTimer.startOnce(saveDelay);
}

void Store::saveInBackground()
{
    background::run(
        &m_saveTimer, saving(), [] {}, trace);
}
