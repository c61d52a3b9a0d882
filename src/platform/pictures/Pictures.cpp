#include "platform/pictures/Pictures.h"

#include "platform/Failure.h"
#include "platform/pictures/SvgCheck.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace pictures {
namespace {

/// From the size in the file to the upright size, and back.
QSize turn(const QImageReader& reader, QSize size)
{
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return turned ? size.transposed() : size;
}

[[noreturn]] void fail(const QImageReader& reader)
{
    throw Failure(
        QString("cannot decode picture %1: %2").arg(reader.fileName(), reader.errorString()));
}

void prepare(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    if (reader.format().startsWith("svg"))
        checkSelfContained(reader.device()->peek(reader.device()->size()));
}

Picture read(QImageReader& reader, QSize bound)
{
    prepare(reader);
    reader.setAutoTransform(true);

    // The reader scales before it turns, so the bound is turned the other way for it. Given a
    // scaled size, libjpeg skips most of the work of a large photo.
    const QSize stored = reader.size();
    if (const QSize wanted = fitted(stored, turn(reader, bound)); wanted != stored)
        reader.setScaledSize(wanted);

    const QImage image = reader.read();
    if (image.isNull())
        fail(reader);
    // A header may give no size, or another than the picture turns out to have.
    const QSize size = fitted(image.size(), bound);
    if (stored.isEmpty() || size != image.size())
        return {image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), image.size()};
    return {image, turn(reader, stored)};
}

QSize measure(QImageReader& reader)
{
    prepare(reader);
    if (reader.size().isEmpty())
        fail(reader);
    return turn(reader, reader.size());
}

} // namespace

Picture load(const QString& path, QSize bound)
{
    QImageReader reader(path);
    return read(reader, bound);
}

Picture decode(const QByteArray& bytes, QSize bound)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return read(reader, bound);
}

QSize fullSize(const QString& path)
{
    QImageReader reader(path);
    return measure(reader);
}

QSize fullSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return measure(reader);
}

QSize fitted(QSize size, QSize bound)
{
    if (size.boundedTo(bound) == size)
        return size;
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    return opaque;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QBuffer buffer;
    if (!image.save(&buffer, "JPEG", quality))
        throw Failure("cannot encode a picture");
    return buffer.data();
}

} // namespace pictures
