#pragma once

#include "engine/document/ProtocolDocument.h"

#include <span>

/// The template of the fault runs: one page for each way in which an entry reaches the disk.
namespace probe {

struct Page {
    QString Titel;
    /// Lines that make an entry. "$MARK" stands for a number that differs from entry to entry.
    QString enter;
    /// The view path that shows the entry, and the lines that must come first on a later visit.
    QString shown;
    QString reveal;
    /// The entry as the document holds it.
    QString (*stored)(const ProtocolDocument&);
};

enum PageIndex { Text, Photo, Plan, Count, Preview, Remark };

std::span<const Page> pages();

/// `site` is the stand-in server's address.
QByteArray templateText(const QString& site);

/// The file that the camera delivers.
QString shot();

/// Gives a file of the protocol's picture folder by name, or nothing.
using Pictures = std::function<QByteArray(const QString&)>;

/// Throws a Failure unless `entry` is in the document, and the files that go with it are whole.
void checkEntry(int page, const QString& entry, const ProtocolDocument& document,
                const Pictures& pictures);

} // namespace probe
