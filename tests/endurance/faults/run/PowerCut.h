#pragma once

#include "endurance/faults/disk/Journal.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>

/// Puts the files below a folder into a state that a power cut could leave, modelled from the
/// journal of what a process changed there and synced. A write is on the disk once its file has
/// been synced after it, a new, changed or removed name once its folder has been: nothing else
/// survives a cut for sure.
class PowerCut
{
public:
    PowerCut(const QString& folder, const QString& journal);

    /// How a cut went: how many changes had not reached the disk, and how many of them survived.
    struct Outcome {
        int unsynced;
        int survived;
    };

    /// Takes what the folder holds now as on the disk, and starts an empty journal. Nothing may
    /// change the folder meanwhile.
    void takeStock();
    /// Loses all that the journal holds and that was not synced. If `partly`, a random part of
    /// it survives, in the order in which it was made; its last write may be cut short.
    Outcome cut(QRandomGenerator& random, bool partly);

private:
    struct Node {
        bool isFolder = false;
        int mode = 0600;
        QByteArray bytes;
        QMap<QString, int> names;
    };
    struct Change {
        JournalRecord::Kind kind;
        int node = -1;
        int folder = -1;
        QString name;
        QString toName;
        qint64 offset = 0;
        QByteArray bytes;
        /// For a removal: only if the name is still that of `node`.
        bool onlyOfNode = false;
        bool synced = false;
    };

    int stockOf(const QString& path);
    QList<Change> readJournal(QList<Node>& nodes) const;
    static void apply(const Change& change, QList<Node>& nodes);
    void write(const QList<Node>& nodes, int node, const QString& path) const;

    QString m_folder;
    QString m_journal;
    QList<Node> m_nodes;
    QHash<quint64, int> m_inodes;
};
