/*
 * Signs a small kit with a fresh key pair, loads it again and checks how its pictures are found,
 * scaled and refused.
 */
#include "engine/kit/ResourceKit.h"
#include "platform/Failure.h"
#include "platform/SignedModule.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

TEST(ResourceKit, HandsOutThePicturesOfASignedKitByName)
{
    const QByteArray plan = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="20" height="20" fill="red"/></svg>)";
    // The picture is asked for without its folder and last extension, so "Plan.v2" has to find the
    // SVG and not the text file.
    const QByteArray payload = archive::pack(
        {{"rooms/Plan.v2.SVG", plan}, {"Broken.png", "no picture"}, {"Plan.v2.txt", "notes"}});
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.res");
    const auto keys = signedModule::makeKeyPair();
    files::replace(path, signedModule::sign(payload, keys.secretKey));

    const ResourceKit kit = ResourceKit::load(path, keys.publicKey);
    const auto picture = kit.GetResKitBitmap("Plan.v2", {20, 20});
    ASSERT_TRUE(picture);
    // The 40 by 20 plan is halved to fit into 20 by 20. Its right half is unpainted and has to
    // come out white.
    EXPECT_EQ(picture->image.size(), QSize(20, 10));
    EXPECT_EQ(picture->image.pixelColor(2, 5), Qt::red);
    EXPECT_EQ(picture->image.pixelColor(18, 5), Qt::white);
    EXPECT_EQ(kit.GetResKitMovieclip("Plan.v2"), plan);
    // A picture that cannot be decoded gives the same empty result as a missing one.
    EXPECT_FALSE(kit.GetResKitBitmap("Broken", {20, 20}));
    EXPECT_FALSE(kit.GetResKitBitmap("Missing", {20, 20}));

    EXPECT_THROW(ResourceKit::load(path, signedModule::makeKeyPair().publicKey), Failure);
}
