#pragma once

#include "engine/document/ProtocolDocument.h"

#include <QObject>

class Store;
class WriteOrder;

/// Keeps a work file up with its document without making anybody wait for the disk.
class WorkFileSaver : public QObject
{
public:
    /// `document` must outlive the saver.
    WorkFileSaver(const ProtocolDocument& document, const QString& path);
    /// Flushes; a failure can only be traced here.
    ~WorkFileSaver() override;

    /// From now on a save includes `store`, which is written first and must outlive the saver.
    void include(const Store& store) { m_stores += &store; }

    /// Has the document written in the background. Saves that are asked for during a write become
    /// one. A write that fails is made good by the next save or flush.
    void save();

    /// Returns when every save asked for is on the disk, or throws a Failure.
    void flush();

    /// Returns when no write is under way, and none follows. For a work file that is about to be
    /// removed or replaced.
    void abandon();

private:
    std::function<void()> saving() const;
    void startWrite();

    const ProtocolDocument& m_document;
    QList<const Store*> m_stores;
    QString m_path;
    std::shared_ptr<WriteOrder> m_order;
    quint64 m_revision = 0;
    bool m_writing = false;
};
