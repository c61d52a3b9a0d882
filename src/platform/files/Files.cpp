#include "platform/files/Files.h"

#include "platform/Failure.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace files {
namespace {

[[noreturn]] void fail(const char* action, const QString& path, const QString& reason)
{
    throw Failure(QString("cannot %1 %2: %3").arg(action, path, reason));
}

[[noreturn]] void fail(const char* action, const QFileDevice& file)
{
    fail(action, file.fileName(), file.errorString());
}

void writeAll(QFileDevice& file, QByteArrayView bytes)
{
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        fail("write", file);
}

void sync(QFileDevice& file)
{
    if (!file.flush())
        fail("write", file);
    if (::fsync(file.handle()) != 0)
        fail("sync", file.fileName(), qt_error_string());
}

// A new name lasts through a power cut only once its folder is synced too.
void syncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        fail("open", folder, qt_error_string());
    const int error = ::fsync(handle) == 0 ? 0 : errno;
    ::close(handle);
    // Some file systems cannot sync a folder at all.
    if (error != 0 && error != EINVAL)
        fail("sync", folder, qt_error_string(error));
}

} // namespace

Replacement::Replacement(const QString& path, Access access)
    : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        fail("create", m_file);
    if (access == Access::OwnerOnly && !m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        fail("protect", m_file);
}

void Replacement::write(QByteArrayView bytes)
{
    writeAll(m_file, bytes);
}

void Replacement::seek(qint64 position)
{
    if (!m_file.seek(position))
        fail("write", m_file);
}

void Replacement::commit()
{
    // QSaveFile syncs as well, but goes on when that fails.
    sync(m_file);
    if (!m_file.commit())
        fail("replace", m_file);
    syncFolderOf(m_file.fileName());
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("open", file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        fail("read", file);
    return bytes;
}

QDate modificationDate(const QString& path)
{
    return QFileInfo(path).lastModified().date();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void replace(const QString& path, QByteArrayView bytes, Access access)
{
    Replacement file(path, access);
    file.write(bytes);
    file.commit();
}

void copy(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        fail("open", source);
    Replacement target(to);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (const qint64 count = source.read(buffer.data(), buffer.size())) {
        if (count < 0)
            fail("read", source);
        target.write(QByteArrayView(buffer).first(count));
    }
    target.commit();
}

void rename(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        fail("rename", from, qt_error_string());
    syncFolderOf(to);
}

void append(const QString& path, QByteArrayView bytes)
{
    const bool isNew = !exists(path);
    QFile file(path);
    if (!file.open(QIODevice::Append))
        fail("open", file);
    writeAll(file, bytes);
    sync(file);
    if (isNew)
        syncFolderOf(path);
}

void makeFolder(const QString& path)
{
    // Each folder that is made needs its own name synced, from the outermost on.
    QStringList made;
    for (QString folder = QDir::cleanPath(path); !QFileInfo(folder).isDir();
         folder = QFileInfo(folder).path())
        made.prepend(folder);
    if (made.isEmpty())
        return;
    if (!QDir().mkpath(path))
        fail("create", path, qt_error_string());
    for (const QString& folder : made)
        syncFolderOf(folder);
}

void remove(const QString& path)
{
    // Without the trailing separator, which would make the system resolve a link.
    const QByteArray target = QFile::encodeName(QDir::cleanPath(path));
    std::error_code error;
    const auto removed = std::filesystem::remove_all(target.toStdString(), error);
    if (error)
        fail("remove", path, QString::fromStdString(error.message()));
    // Until then, a power cut may bring it back.
    if (removed > 0)
        syncFolderOf(QDir::cleanPath(path));
}

void removeLeftovers(const QString& folder, bool userFolder)
{
    static const QRegularExpression anyLeftover(R"(^(.+)\.[A-Za-z]{6}$)");
    // One cut-short copy in 32 has six letters of one case and stays, rather than a
    // "Miete.pdf.backup".
    static const QRegularExpression pdfLeftover(
        R"(^(.+\.pdf)\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}$)");
    const QRegularExpression& leftover = userFolder ? pdfLeftover : anyLeftover;
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         each.hasNext();) {
        const QFileInfo file = each.nextFileInfo();
        const QRegularExpressionMatch match = leftover.match(file.fileName());
        if (match.hasMatch() && file.dir().exists(match.captured(1)))
            remove(file.filePath());
    }
}

} // namespace files
