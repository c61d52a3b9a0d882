// A resource kit behind its signature: the archive and the pictures in it.

#include "engine/kit/ResourceKit.h"
#include "fuzz/support/FuzzTarget.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"
#include "support/TurnedPhoto.h"

namespace {

constexpr QSize bound(48, 32);

void check(const pictures::Picture& picture)
{
    const QSize size = picture.image.size();
    // boundedTo() takes the smaller of each side, so the sizes are equal only if neither side
    // exceeds the bound.
    fuzz::require(!size.isEmpty() && size.boundedTo(bound) == size, "a picture fits its bound");
}

QByteArray smallPicture(const char* format)
{
    QBuffer buffer;
    // At 56 by 24 the picture is wider than the bound but not higher, so decoding has to shrink
    // it.
    QImage(sourcePath("demo/pictures/Lageplan.png")).scaled(56, 24).save(&buffer, format);
    return buffer.data();
}

} // namespace

QByteArrayList fuzz::seeds()
{
    const QByteArray twoFrames =
        QByteArray::fromHex("474946383961 0100 0100 800000 000000ffffff"
                            "21f904010a000000 2c000000000100010000 0202440100"
                            "21f904010a000000 2c000000000100010000 02024c0100 3b");
    const archive::Contents pictures{
        {"Plan.png", smallPicture("PNG")},
        {"Plan.webp", smallPicture("WEBP")},
        {"Plan.jpg", smallPicture("JPEG")},
        {"bilder/Plan.JPEG", turnedPhoto()},
        {"Plan.gif", twoFrames},
        {"Plan.svg", files::read(sourcePath("demo/kits/Seitentypen/Zaehler.svg"))}};

    // The pictures go in bare first. Two of them are then packed as well, each beside an empty
    // folder and a text that the kit has to pass over. They keep the name Plan, because feed()
    // asks for no other.
    QByteArrayList seeds = pictures.values();
    for (const char* name : {"Plan.gif", "Plan.svg"})
        seeds += archive::pack({{name, pictures[name]}, {"leer/", {}}, {"Liesmich.txt", "Text"}});
    return seeds;
}

// Zip archives begin with "PK", so such input is unpacked as a kit and all other input goes
// straight to the decoder. Both roads end in the same check.
void fuzz::feed(const QByteArray& input)
{
    // Hardly a changed picture passes the archive's checksum, so pictures also come bare.
    if (!input.startsWith("PK"))
        return check(pictures::decode(input, bound));
    // Finding no usable picture is a valid outcome, so only a picture that is handed out gets
    // checked.
    if (const auto picture = ResourceKit::unpack(input).GetResKitBitmap("Plan", bound))
        check(*picture);
}
