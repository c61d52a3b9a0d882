/*
 * Keeps the values in memory and writes them as one whole JSON file. A change raises the revision
 * and starts the timer unless it runs; when it fires, a snapshot is written in the background.
 * Snapshots pass through one shared WriteOrder with their revision.
 */
#include "platform/store/Store.h"

#include "platform/Background.h"
#include "platform/files/Files.h"
#include "platform/files/WriteOrder.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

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
    // Empty for a damaged file, whose document holds no object.
    return document.object().toVariantMap();
}

void save(const QString& path, const QVariantMap& values)
{
    files::makeFolder(QFileInfo(path).path());
    files::replace(path, QJsonDocument::fromVariant(values).toJson(QJsonDocument::Compact),
                   files::Access::OwnerOnly);
}

} // namespace

Store::Store(const QString& path, Clock& clock)
    : m_path(path)
    , m_order(std::make_shared<WriteOrder>())
    , m_values(load(path))
    , m_saveTimer(clock)
{
    listen(&m_saveTimer, &Timer::timeout, &m_saveTimer, [this] { saveInBackground(); });
}

Store::~Store()
{
    // An exception leaving a destructor would end the program.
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
    saving()();
    // Reached only if the write succeeded; after a failure a pending timer still fires.
    m_saveTimer.stop();
}

std::function<void()> Store::saving() const
{
    // Captures copies and not `this`, so the task may outlive the store.
    return [path = m_path, order = m_order, values = m_values, revision = m_revision] {
        order->admit(revision, [&] { save(path, values); });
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
    // A running timer is not restarted, or steady changes would postpone the write: changes at 0
    // and 300 ms share the one due at 500 ms.
    if (!m_saveTimer.isRunning())
        m_saveTimer.startOnce(saveDelay);
}

void Store::saveInBackground()
{
    background::run(
        &m_saveTimer, saving(), [] {}, trace);
}
