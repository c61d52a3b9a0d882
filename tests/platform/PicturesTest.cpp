#include "platform/pictures/Pictures.h"
#include "platform/Failure.h"
#include "support/Testing.h"
#include "support/TurnedPhoto.h"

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

TEST(Pictures, TheBoundHoldsWhateverTheHeaderSays)
{
    // One pixel on a canvas of 1 x 16385.
    const QByteArray gif = QByteArray::fromHex(
        "474946383961 0100 0140 800000 000000ffffff 2c000000000100010000 0202440100 3b");
    EXPECT_EQ(pictures::decode(gif, {48, 32}).image.size(), QSize(1, 32));
}
