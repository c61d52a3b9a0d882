#include "engine/finish/ProtocolDelivery.h"

#include "platform/Failure.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"

#include <QFileInfo>
#include <QSet>

#include <functional>

namespace {

constexpr int longestEntryName = 150;
// Neither ends in a dot and six letters, which would make it a leftover of a replacement.
const QString markEnding = ".publishing";
const QString stagedEnding = ".staging";
// What file systems allow, less room for a number and the ending of a file in the making.
constexpr int longestFileNameBytes = 240;

/// `name`, or "name (2).pdf" and so on: the first that is not taken.
QString freeName(const QString& name, const std::function<bool(const QString&)>& isTaken)
{
    const qsizetype ending = name.contains('.') ? name.lastIndexOf('.') : name.size();
    QString candidate = name;
    for (int number = 2; isTaken(candidate); ++number)
        candidate = QString(name).insert(ending, QString(" (%1)").arg(number));
    return candidate;
}

/// Names that have become alike by being cut are told apart.
QList<archive::Entry> entriesOf(const QStringList& paths)
{
    QList<archive::Entry> entries;
    QSet<QString> names;
    for (const QString& path : paths) {
        const QString name = freeName(QFileInfo(path).fileName().left(longestEntryName),
                                      [&](const QString& each) { return names.contains(each); });
        names.insert(name);
        entries.append({name, path});
    }
    return entries;
}

PlainName userCopyName(const QString& PDFFileName, const PlainName& fallback)
{
    const bool usable = PDFFileName.contains('_') && !PDFFileName.contains('{')
                        && PDFFileName.toUtf8().size() <= longestFileNameBytes;
    return usable ? PlainName::from(PDFFileName).value_or(fallback) : fallback;
}

void copyUnderFreeName(const QString& file, const QString& folder, const PlainName& name)
{
    const auto isTaken = [&](const QString& each) {
        return files::exists(folder / PlainName(each));
    };
    files::copy(file, folder / PlainName(freeName(name.text(), isTaken)));
}

QString archiveOf(const Folders& folders, const PlainName& fileId)
{
    return folders.upload() / (fileId + ".zip");
}

bool isPublished(const QString& archive)
{
    return QFileInfo(archive).isFile();
}

/// The archive waits here, whole, until it is published by a rename.
QString stagedArchiveOf(const Folders& folders, const PlainName& fileId)
{
    return folders.upload() / (fileId + stagedEnding);
}

/// It says that the finish has come to publishing, and names the work file.
QString markOf(const Folders& folders, const PlainName& fileId)
{
    return folders.work() / (fileId + markEnding);
}

} // namespace

void ProtocolDelivery::write() const
{
    const PlainName fileId(protocol.ProtokollFileId);
    const QString workFile = protocol.workFile(folders);
    const QString pictures = protocol.pictureFolder(folders);
    const QString pdf = protocol.pdfFile(folders);
    const bool hasPdf = CreatePdf && files::exists(pdf);

    QStringList contents{protocol.logFile(folders)};
    for (const QString& name : files::entries(pictures))
        contents << pictures / PlainName(name);
    contents.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    contents.prepend(workFile);
    if (hasPdf)
        contents.append(pdf);

    for (const QString& folder : {folders.upload(), folders.uploadfast(), folders.protokolle()})
        files::makeFolder(folder);
    // The largest is written first, so that a disk that is too full leaves nothing for the
    // uploader, but it appears last: a failed copy must not leave it to be delivered twice.
    const QString archive = archiveOf(folders, fileId);
    const QString staged = stagedArchiveOf(folders, fileId);
    const QString mark = markOf(folders, fileId);
    archive::write(staged, entriesOf(contents));
    try {
        files::copy(workFile, folders.uploadfast() / (fileId + ".xml"));
        if (hasPdf) {
            files::copy(pdf, folders.uploadfast() / (fileId + ".pdf"));
            copyUnderFreeName(pdf, folders.protokolle(),
                              userCopyName(protocol.PDFFileName, fileId + ".pdf"));
        }
        // From now on a staged archive that has gone was published, even if the uploader has
        // taken it away since: the next start then clears the protocol away.
        files::replace(mark, protocol.ProtokollDateiWork.toUtf8());
        files::rename(staged, archive);
    } catch (const Failure&) {
        if (!isPublished(archive)) {
            // The mark goes first: without its staged archive it would vouch for a delivery.
            files::remove(mark);
            files::remove(staged);
        }
        throw;
    }
}

void ProtocolDelivery::clearAway() const
{
    // The work file goes first: without it the protocol is no longer listed. Were its photos gone
    // first, a kill would leave it to be finished again, over the good archive.
    files::remove(protocol.workFile(folders));
    try {
        protocol.removeFiles(folders);
        files::remove(protocol.logFile(folders));
    } catch (const Failure& failure) {
        trace(failure);
    }
}

void ProtocolDelivery::close() const
{
    files::remove(markOf(folders, PlainName(protocol.ProtokollFileId)));
}

QList<ProtocolDelivery> ProtocolDelivery::interrupted(const Folders& folders)
{
    QList<ProtocolDelivery> published;
    for (const QString& name : files::entries(folders.work())) {
        if (!name.endsWith(markEnding))
            continue;
        const auto fileId = PlainName::from(name.chopped(markEnding.size()));
        if (!fileId)
            continue;
        const QString mark = markOf(folders, *fileId);
        const auto workFile = PlainName::from(QString::fromUtf8(files::read(mark)));
        if (workFile
            && (isPublished(archiveOf(folders, *fileId))
                || !files::exists(stagedArchiveOf(folders, *fileId)))) {
            published.append(
                {folders,
                 {.ProtokollFileId = fileId->text(), .ProtokollDateiWork = workFile->text()}});
        } else {
            files::remove(mark);
        }
    }
    // What is still staged now has no mark: its finish was cut short before publishing.
    for (const QString& name : files::entries(folders.upload())) {
        if (name.endsWith(stagedEnding))
            files::remove(folders.upload() / PlainName(name));
    }
    return published;
}
