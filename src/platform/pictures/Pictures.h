#pragma once

#include <QImage>

/// Decodes pictures no larger than they are needed. Any thread may call these functions; they
/// throw a Failure for what is no picture.
namespace pictures {

struct Picture {
    /// Upright by its EXIF orientation and within the bound; never enlarged.
    QImage image;
    /// The size the upright picture has in its file.
    QSize fullSize;
};

Picture load(const QString& path, QSize bound);
Picture decode(const QByteArray& bytes, QSize bound);

/// The upright size, without decoding the picture.
QSize fullSize(const QString& path);
QSize fullSize(const QByteArray& bytes);

/// `size`, made smaller in its own proportions if it exceeds `bound`.
QSize fitted(QSize size, QSize bound);
/// Without transparency.
QImage onWhite(const QImage& image);

/// The bytes of a JPEG file; `quality` goes up to 100.
QByteArray jpeg(const QImage& image, int quality);

} // namespace pictures
