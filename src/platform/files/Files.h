#pragma once

#include <QDate>
#include <QSaveFile>
#include <QStringList>

/// File operations that survive a kill, a power cut or a full disk: what they have done is on the
/// disk when they return. All of them throw a Failure when they fail.
namespace files {

enum class Access { Shared, OwnerOnly };

/// A file in the making. It takes the place of `path` at commit(), whole and synced; until then,
/// and if commit() is never reached, the folder shows what it showed before.
class Replacement
{
public:
    explicit Replacement(const QString& path, Access access = Access::Shared);

    void write(QByteArrayView bytes);
    /// For formats that go back to complete a header.
    void seek(qint64 position);
    qint64 position() const { return m_file.pos(); }
    void commit();

private:
    QSaveFile m_file;
};

bool exists(const QString& path);
QByteArray read(const QString& path);
/// The local date of the last change; invalid for a missing file.
QDate modificationDate(const QString& path);
/// The names in a folder, sorted; none for a missing folder.
QStringList entries(const QString& folder);

void replace(const QString& path, QByteArrayView bytes, Access access = Access::Shared);
/// Replaces `to` by the content of `from`.
void copy(const QString& from, const QString& to);
/// Gives the file `from` the name `to` of the same folder, replacing a file of that name. The one
/// name goes as the other comes, also in a power cut.
void rename(const QString& from, const QString& to);
void append(const QString& path, QByteArrayView bytes);
void makeFolder(const QString& path);

/// Removes a file, or a folder with all that is in it. A symbolic link is removed, never followed.
/// What is already missing is no failure.
void remove(const QString& path);
/// Removes below `folder` what replacements that were cut short have left: until it takes its
/// place, a file in the making is named after the file it replaces, with a dot and six letters.
/// In a folder that the user shares, `userFolder` takes only what cannot be the user's: the
/// leftovers of PDFs whose six letters mix capitals and small ones, as those of a replacement do.
void removeLeftovers(const QString& folder, bool userFolder = false);

} // namespace files
