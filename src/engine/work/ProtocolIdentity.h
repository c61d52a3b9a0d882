#pragma once

#include "core/data/Folders.h"
#include "engine/document/Element.h"

/// The keys of `General` that say which protocol a document is.
struct ProtocolIdentity {
    QString ProtokollName;
    QString ProtokollFileId;  ///< The work file's name without ".xml".
    QString ProtokollDatei;   ///< The template's file name.
    QString ProtokollDateiId; ///< The same without ".xml".
    QString ProtokollDateiWork;
    QString ProtokollVersion;
    QString ProtokollDatum;
    QString PDFFileName;

    /// The identity of the document that lies in `workFile`; throws a Failure if it has no
    /// `General`. Commands can rewrite or empty the names of the protocol's files, so they are set
    /// back to the file's own: a protocol never saves over another or deletes it, and is never
    /// shut out of its own.
    static ProtocolIdentity read(Element General, const PlainName& workFile);

    // These throw a Failure for a name that is not plain.
    QString workFile(const Folders& folders) const;
    /// The document as it stood at its latest opening.
    QString tempFile(const Folders& folders) const;
    /// For photos and drawings.
    QString pictureFolder(const Folders& folders) const;
    QString logFile(const Folders& folders) const;
    /// Where the PDF module writes, for the preview and for the finish.
    QString pdfFile(const Folders& folders) const;

    /// Removes all of them but the log. Throws a Failure.
    void removeFiles(const Folders& folders) const;
};
