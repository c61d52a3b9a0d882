#include "platform/pictures/Pictures.h"
#include "platform/Failure.h"
#include "support/Testing.h"

#include <QBuffer>

namespace {

/// 800 x 400, white with a black left half, and marked to be shown turned clockwise.
QByteArray turnedPhoto()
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

} // namespace

TEST(Pictures, APhotoComesUprightWithinItsBoundAndIsNeverEnlarged)
{
    const auto [image, fullSize] = pictures::decode(turnedPhoto(), {300, 100});
    EXPECT_EQ(image.size(), QSize(50, 100));
    EXPECT_EQ(fullSize, QSize(400, 800));
    EXPECT_LT(qGray(image.pixel(45, 10)), 20);
    EXPECT_GT(qGray(image.pixel(5, 90)), 235);

    EXPECT_EQ(pictures::decode(turnedPhoto(), {2000, 2000}).image.size(), QSize(400, 800));
    EXPECT_THROW(pictures::decode("no picture", {100, 100}), Failure);
    EXPECT_THROW(pictures::load("missing.jpg", {100, 100}), Failure);
}
