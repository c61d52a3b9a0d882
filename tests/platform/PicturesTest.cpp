/*
 * Decodes small pictures held in memory and checks the scaled size, the brightness of chosen
 * pixels and the inputs that must end in `Failure`. The same turned JPEG serves as a plain photo
 * and, in base64, as the content of an SVG.
 */
#include "platform/pictures/Pictures.h"
#include "platform/Failure.h"
#include "support/Testing.h"
#include "support/TurnedPhoto.h"

TEST(Pictures, APhotoComesUprightWithinItsBoundAndIsNeverEnlarged)
{
    // The upright 400 x 800 has to shrink to an eighth to fit the height of 100, which gives 50 x
    // 100; the width bound of 300 plays no part.
    const auto [image, fullSize] = pictures::decode(turnedPhoto(), {300, 100});
    EXPECT_EQ(image.size(), QSize(50, 100));
    EXPECT_EQ(fullSize, QSize(400, 800));
    EXPECT_LT(qGray(image.pixel(45, 10)), 20);
    EXPECT_GT(qGray(image.pixel(5, 90)), 235);

    EXPECT_EQ(pictures::decode(turnedPhoto(), {2000, 2000}).image.size(), QSize(400, 800));
    EXPECT_THROW(pictures::decode("no picture", {100, 100}), Failure);
    EXPECT_THROW(pictures::load("missing.jpg", {100, 100}), Failure);
}

TEST(Pictures, AnSvgMayEmbedAPhotoButReadsNoFile)
{
    const auto showing = [](const QByteArray& address) {
        return "<svg xmlns:xlink='http://www.w3.org/1999/xlink' width='8' height='8'>"
               "<image width='8' height='8' xlink:href='"
               + address + "'/></svg>";
    };
    const auto embedding = [&](const QByteArray& bytes) {
        return showing("data:image/jpeg;base64," + bytes.toBase64());
    };
    EXPECT_EQ(qAlpha(pictures::decode(embedding(turnedPhoto()), {8, 8}).image.pixel(4, 4)), 255);

    const QByteArray reading = showing(sourcePath("demo/pictures/Lageplan.png").toUtf8());
    const QByteArray styled =
        "<?xml-stylesheet type='text/css' href='/etc/hosts'?>" + embedding(turnedPhoto());
    // The file path is refused directly, inside an embedded SVG, and as a stylesheet beside a
    // photo that would pass by itself.
    for (const QByteArray& svg : {reading, embedding(reading), styled})
        EXPECT_THROW(pictures::decode(svg, {8, 8}), Failure) << svg.left(130).data();
}

TEST(Pictures, TheBoundHoldsWhateverTheHeaderSays)
{
    // One pixel on a canvas of 1 x 16385.
    const QByteArray gif = QByteArray::fromHex(
        "474946383961 0100 0140 800000 000000ffffff 2c000000000100010000 0202440100 3b");
    // Scaling by 32/16385 alone would leave less than one pixel of width, so the width has to stop
    // at 1.
    EXPECT_EQ(pictures::decode(gif, {48, 32}).image.size(), QSize(1, 32));
}
