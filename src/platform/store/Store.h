#pragma once

#include "platform/time/Timer.h"

#include <QVariant>

#include <functional>
#include <memory>

class WriteOrder;

/// A persistent key-value store in one owner-only file. A change reaches the disk by itself soon
/// after, written off the screen's thread, and at the latest when the store is destroyed.
class Store
{
public:
    /// A damaged file is set aside and the store starts empty; an unreadable one throws a Failure.
    Store(const QString& path, Clock& clock);
    ~Store();

    /// Tells a key that was never written from one that holds the empty text.
    bool contains(const QString& key) const { return m_values.contains(key); }

    /// Empty for a missing key.
    QString text(const QString& key) const { return m_values.value(key).toString(); }
    void set(const QString& key, const QString& text) { change(key, text); }

    /// A list of whatever JSON can hold, such as one QVariantMap for each record.
    QVariantList list(const QString& key) const { return m_values.value(key).toList(); }
    void setList(const QString& key, const QVariantList& list) { change(key, list); }

    void clear();

    /// Returns when everything is on the disk, or throws a Failure.
    void flush();
    /// The same for the present state, as a task that any thread may run later.
    std::function<void()> saving() const;

private:
    void change(const QString& key, const QVariant& value);
    void changed();
    void saveInBackground();

    QString m_path;
    std::shared_ptr<WriteOrder> m_order;
    QVariantMap m_values;
    quint64 m_revision = 0;
    Timer m_saveTimer;
};
