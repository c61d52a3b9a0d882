/*
 * Rebuilds a folder as a power cut could have left it. takeStock() reads the folder into a list of
 * nodes that refer to each other by index, and cut() replays the journal on a copy of that list,
 * leaving out changes that no later sync covers, before it writes the result back. A file's bytes
 * and its name are separate changes, so either can be lost without the other. cut() leaves the
 * stock and the journal as they were, and the files it writes are new ones with other inodes, so
 * takeStock() has to run again before more changes are recorded.
 */
#include "endurance/faults/run/PowerCut.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QSet>

#include <sys/stat.h>

#include <cstring>

namespace {

using Kind = JournalRecord::Kind;

// lstat() looks at a symbolic link itself and does not follow it. The word struct is needed in the
// type, as a function has the same name.
struct stat statusOf(const QString& path)
{
    struct stat status {
    };
    if (lstat(QFile::encodeName(path), &status) != 0)
        throw Failure("cannot look at " + path);
    return status;
}

} // namespace

PowerCut::PowerCut(const QString& folder, const QString& journal)
    : m_folder(folder)
    , m_journal(journal)
{
}

void PowerCut::takeStock()
{
    m_nodes.clear();
    m_inodes.clear();
    // The list is empty at this point, so the folder itself becomes node 0, where write() starts
    // in cut().
    stockOf(m_folder);
    // The stock already contains the effect of the old records, so they must not be replayed on
    // top of it.
    files::replace(m_journal, {});
}

int PowerCut::stockOf(const QString& path)
{
    const struct stat status = statusOf(path);
    const int index = int(m_nodes.size());
    // The journal names files by inode, and this is how readJournal() gets from there to a node.
    m_inodes[status.st_ino] = index;
    m_nodes.append({.isFolder = S_ISDIR(status.st_mode), .mode = int(status.st_mode & 07777)});
    if (!m_nodes[index].isFolder) {
        m_nodes[index].bytes = files::read(path);
        return index;
    }
    for (const QString& name : files::entries(path)) {
        // The recursion appends to m_nodes and may move its elements, so no reference into the
        // list may be held across this call.
        const int node = stockOf(path + '/' + name);
        m_nodes[index].names[name] = node;
    }
    return index;
}

PowerCut::Outcome PowerCut::cut(QRandomGenerator& random, bool partly)
{
    QList<Node> nodes = m_nodes;
    QList<Change> changes = readJournal(nodes);

    // A sync makes durable what came before it, of its file or of its folder's names.
    QSet<int> syncedLater;
    // Going backwards, a change is durable if its node or folder is already in the set. For write,
    // sync, write on one file, the last write is unsynced and the first is synced. For create,
    // write, sync of the file, the bytes are durable but the name is not, because the folder was
    // never synced.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        switch (change->kind) {
        case Kind::Sync:
            syncedLater.insert(change->node);
            change->synced = true;
            break;
        case Kind::Write:
        case Kind::Truncate:
        case Kind::Mode:
        case Kind::Unnamed:
            change->synced = syncedLater.contains(change->node);
            break;
        case Kind::Create:
        case Kind::Link:
        case Kind::Rename:
        case Kind::Remove:
            change->synced = syncedLater.contains(change->folder);
            break;
        }
    }

    QList<qsizetype> unsynced;
    for (qsizetype index = 0; index < changes.size(); ++index) {
        if (!changes[index].synced)
            unsynced.append(index);
    }
    // The bound is exclusive, hence the 1: with three unsynced changes, zero to three survive.
    const int survivors = partly ? int(random.bounded(qint64(unsynced.size()) + 1)) : 0;
    if (survivors > 0) {
        Change& last = changes[unsynced[survivors - 1]];
        // At least one byte is kept and at most all: a write of 10 bytes keeps 1 to 10.
        if (last.kind == Kind::Write)
            last.bytes.truncate(random.bounded(qint64(last.bytes.size())) + 1);
    }
    // The survivors are the oldest of the unsynced changes. If changes 1, 3 and 4 are unsynced and
    // two survive, 1 and 3 are applied and 4 is lost.
    for (int index = 0; index < survivors; ++index)
        changes[unsynced[index]].synced = true;

    for (const Change& change : changes) {
        if (change.synced)
            apply(change, nodes);
    }
    // What the process left must go first, or files whose names were lost would still be there.
    files::remove(m_folder);
    write(nodes, 0, m_folder);
    return {int(unsynced.size()), survivors};
}

QList<PowerCut::Change> PowerCut::readJournal(QList<Node>& nodes) const
{
    // New files are added to a copy, so that the stock can serve for another cut.
    QHash<quint64, int> inodes = m_inodes;
    const auto nodeOf = [&](quint64 inode, Kind kind) {
        const auto found = inodes.constFind(inode);
        if (found == inodes.cend())
            throw Failure(
                QString("the journal has a change of kind %1 to an unknown file").arg(int(kind)));
        return *found;
    };

    const QByteArray journal = files::read(m_journal);
    QList<Change> changes;
    JournalRecord record{};
    // A record that a kill has cut short is the last one, and was never made.
    for (qsizetype at = 0; at + qsizetype(sizeof record) <= journal.size(); at += record.size) {
        // Records follow each other without regard to alignment, so the header is copied out
        // rather than read in place.
        std::memcpy(&record, journal.constData() + at, sizeof record);
        if (at + qsizetype(record.size) > journal.size())
            break;
        const char* text = journal.constData() + at + sizeof record;
        Change change{.kind = record.kind,
                      .name = QString::fromUtf8(text, record.nameSize),
                      .toName = QString::fromUtf8(text + record.nameSize, record.toNameSize),
                      .offset = record.offset};
        // A record is its header, the two names and then the data. The sizes count UTF-8 bytes:
        // names of 5 and 7 bytes put the data 12 bytes behind the header.
        const qsizetype bytesAt = sizeof record + record.nameSize + record.toNameSize;
        change.bytes = journal.mid(at + bytesAt, record.size - bytesAt);

        if (record.kind == Kind::Create || record.kind == Kind::Unnamed) {
            // This comes before the lookups below, which need the new node. If the system has
            // reused an inode number, later records now mean the new file.
            inodes[record.node] = int(nodes.size());
            nodes.append({.isFolder = record.isFolder, .mode = int(record.offset & 0777)});
        }
        if (record.kind != Kind::Remove)
            change.node = nodeOf(record.node, record.kind);
        if (record.kind != Kind::Unnamed && record.kind != Kind::Write
            && record.kind != Kind::Truncate && record.kind != Kind::Mode
            && record.kind != Kind::Sync)
            change.folder = nodeOf(record.folder, record.kind);

        // Between two folders, each of them keeps its half until it is synced.
        const int toFolder =
            record.kind == Kind::Rename ? nodeOf(record.toFolder, record.kind) : -1;
        if (record.kind == Kind::Rename && toFolder != change.folder) {
            // The link depends on a sync of the new folder and the removal on one of the old. A
            // cut can thus leave the file under both names, or under none if just the old folder
            // was synced.
            changes.append({.kind = Kind::Link,
                            .node = change.node,
                            .folder = toFolder,
                            .name = change.toName});
            change = {.kind = Kind::Remove,
                      .node = change.node,
                      .folder = change.folder,
                      .name = change.name,
                      .onlyOfNode = true};
        }
        changes.append(change);
    }
    return changes;
}

void PowerCut::apply(const Change& change, QList<Node>& nodes)
{
    switch (change.kind) {
    case Kind::Write: {
        QByteArray& bytes = nodes[change.node].bytes;
        const qsizetype end = change.offset + change.bytes.size();
        // A write beyond the end leaves a gap of zeros: 3 bytes at offset 10 of a 4-byte file make
        // it 13 long, with zeros from 4 to 9.
        if (bytes.size() < end)
            bytes.resize(end, '\0');
        bytes.replace(change.offset, change.bytes.size(), change.bytes);
        break;
    }
    case Kind::Truncate:
        nodes[change.node].bytes.resize(change.offset, '\0');
        break;
    case Kind::Mode:
        nodes[change.node].mode = int(change.offset & 0777);
        break;
    case Kind::Create:
    case Kind::Link:
        nodes[change.folder].names[change.name] = change.node;
        break;
    case Kind::Rename: {
        QMap<QString, int>& names = nodes[change.folder].names;
        // The default is -1 because 0 is a real node, the top folder.
        if (names.value(change.name, -1) == change.node)
            names.remove(change.name);
        // A file that had this name before keeps its node but loses the name, so write() no longer
        // reaches it.
        names[change.toName] = change.node;
        break;
    }
    case Kind::Remove:
        if (!change.onlyOfNode || nodes[change.folder].names.value(change.name) == change.node)
            nodes[change.folder].names.remove(change.name);
        break;
    // Neither changes anything here: readJournal() has already added the unnamed node, and cut()
    // has already used the sync.
    case Kind::Unnamed:
    case Kind::Sync:
        break;
    }
}

void PowerCut::write(const QList<Node>& nodes, int node, const QString& path) const
{
    const Node& each = nodes[node];
    if (each.isFolder) {
        if (!QDir().mkpath(path))
            throw Failure("cannot create " + path);
        for (const auto& [name, inner] : each.names.asKeyValueRange())
            write(nodes, inner, path + '/' + name);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(each.bytes) != each.bytes.size())
            throw Failure("cannot write " + path);
    }
    // The mode comes last, after the contents, so that a folder or file without write permission
    // can still be filled.
    if (::chmod(QFile::encodeName(path), mode_t(each.mode)) != 0)
        throw Failure("cannot set the permissions of " + path);
}
