#pragma once

#include "platform/pictures/Pictures.h"

#include <QHash>

#include <optional>

/// The pictures and clips that come with a template. Each is known by its class name: the name of
/// its file in the kit without folder and extension. Cheap to copy, and any thread may read it.
class ResourceKit
{
public:
    /// Reads a signed ZIP archive. Throws a Failure if the signature is not the key owner's, or
    /// the archive is damaged or unpacks to more than a tablet can hold.
    static ResourceKit load(const QString& path, QByteArrayView publicKey);
    /// The same for an archive whose signature has been checked.
    static ResourceKit unpack(const QByteArray& payload);

    /// The still picture of that name, or the first frame of the clip, on white and no larger than
    /// `bound`. Nothing if the kit lacks it or it is no picture.
    std::optional<pictures::Picture> GetResKitBitmap(const QString& name, QSize bound) const;

    /// Its own size, without decoding it; empty if the kit lacks it or it is no picture.
    QSize pictureSize(const QString& name) const;

    /// The file of that name, for whoever plays it: an animated GIF or WebP, or a still picture.
    /// Empty if the kit lacks it.
    QByteArray GetResKitMovieclip(const QString& name) const { return m_files.value(name); }

private:
    QHash<QString, QByteArray> m_files;
};
