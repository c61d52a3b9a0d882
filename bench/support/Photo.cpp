/*
 * Makes a synthetic JPEG by blowing up random pixels and adding noise. The fixed seed repeats the
 * same random numbers in each run.
 */
#include "bench/support/Photo.h"

#include <QImage>
#include <QRandomGenerator>

#include <span>

void bench::writePhoto(const QString& path)
{
    QRandomGenerator random(1);
    QImage shapes(200, 150, QImage::Format_RGB32);
    random.fillRange(reinterpret_cast<quint32*>(shapes.bits()), shapes.width() * shapes.height());
    QImage photo = shapes.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the clamp, 250 + 12 would wrap to 6.
    for (uchar& value : std::span(photo.bits(), photo.sizeInBytes()))
        value = uchar(std::clamp(value + random.bounded(-12, 13), 0, 255));
    photo.save(path, "JPEG", 80);
}
