#include "engine/work/ProtocolIdentity.h"

#include "core/data/ProtocolLog.h"
#include "core/text/Values.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"

ProtocolIdentity ProtocolIdentity::read(Element General, const PlainName& workFile)
{
    if (!General)
        throw Failure(workFile.text() + " has no General");
    General.set("ProtokollDateiWork", workFile.text());
    General.set("ProtokollFileId", values::withoutXml(workFile.text()));

    return {General.text("ProtokollName"),      General.text("ProtokollFileId"),
            General.text("ProtokollDatei"),     General.text("ProtokollDateiId"),
            General.text("ProtokollDateiWork"), General.text("ProtokollVersion"),
            General.text("ProtokollDatum"),     General.text("PDFFileName")};
}

QString ProtocolIdentity::workFile(const Folders& folders) const
{
    return folders.work() / PlainName(ProtokollDateiWork);
}

QString ProtocolIdentity::tempFile(const Folders& folders) const
{
    return pictureFolder(folders) + ".tmp";
}

QString ProtocolIdentity::pictureFolder(const Folders& folders) const
{
    return folders.work() / PlainName(ProtokollFileId);
}

QString ProtocolIdentity::logFile(const Folders& folders) const
{
    return ProtocolLog::path(folders.work(), PlainName(ProtokollDateiWork));
}

QString ProtocolIdentity::pdfFile(const Folders& folders) const
{
    return folders.pdf() / PlainName(ProtokollFileId + ".pdf");
}

void ProtocolIdentity::removeFiles(const Folders& folders) const
{
    // The work file goes first, so that a kill never leaves a listed protocol without its photos.
    files::remove(workFile(folders));
    files::remove(pictureFolder(folders));
    files::remove(tempFile(folders));
    files::remove(pdfFile(folders));
}
