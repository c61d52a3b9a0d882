#pragma once

#include <QList>
#include <QMap>
#include <QString>

/// ZIP archives. What is compressed already (pictures, PDF) is stored, everything else deflated.
/// All functions throw a Failure when they fail.
namespace archive {

/// A file on disk and the name it gets in the archive.
struct Entry {
    QString name;
    QString path;
};

/// The contents of an archive by entry name.
using Contents = QMap<QString, QByteArray>;

/// Streams one or more files into an archive, in their order. It replaces `path` only when it is
/// complete and synced. Two entries of one name are a failure.
void write(const QString& path, const QList<Entry>& entries);

/// An archive of one or more entries, made in memory.
QByteArray pack(const Contents& contents);

/// Reads an archive from memory, without its folder entries. It is refused if it would unpack to
/// more than `maxBytes`. The names are the archive's own: check them before they reach a path.
Contents unpack(const QByteArray& bytes, qint64 maxBytes);

} // namespace archive
