#pragma once

#include "platform/pictures/Pictures.h"

#include <QJsonObject>

class Hyphenator;

#include <functional>
#include <optional>

/// All that the making of one PDF may read and write. It shares nothing with the running
/// application but the hyphenator, which is made for many threads, so it can go to another one.
struct PdfOrder {
    QString moduleFile;
    QByteArray ModuleKey;

    /// Names the creator.
    QString ProtokollDateiId;
    QString ProtokollFileId;
    /// The fields of the root that the module sees, besides the document and the fonts.
    QJsonObject root;
    /// A snapshot of the protocol document.
    QByteArrayList document;

    QString pictureFolder;
    /// Gives a still picture of the resource kit, on any thread. Empty without a kit.
    std::function<std::optional<pictures::Picture>(const QString& name, QSize bound)> kitPicture;

    QString pdfFile;
    /// The application's, which outlives every PDF. Never null.
    const Hyphenator* hyphenator = nullptr;
};
