#pragma once

#include <QBuffer>
#include <QImage>

/// 800 x 400, white with a black left half, and marked to be shown turned clockwise.
inline QByteArray turnedPhoto()
{
    QImage image(800, 400, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, x < 400 ? Qt::black : Qt::white);
    }
    QBuffer buffer;
    image.save(&buffer, "JPEG");
    const char* exifOrientation6 =
        "ffe1 0022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000";
    return buffer.buffer().insert(2, QByteArray::fromHex(exifOrientation6));
}
