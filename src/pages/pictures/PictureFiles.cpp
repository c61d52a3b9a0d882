/*
 * Keeps one picture as a JPEG beside a small binary file with its markings. Both paths are worked
 * out once, in the constructor, and an empty one stands for a name that was refused, so writing
 * skips it. keepCopy() stores the picture at full size but returns a reduced one.
 */
#include "pages/pictures/PictureFiles.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/PlainName.h"
#include "platform/net/MyURLLoader.h"
#include "platform/pictures/Pictures.h"

namespace {

constexpr int jpegQuality = 80;
constexpr QSize anySize{0xFFFF, 0xFFFF};

QString pathIn(const QString& folder, const QString& name)
{
    const auto plain = PlainName::from(name);
    return plain ? folder / *plain : QString();
}

} // namespace

PictureFiles::PictureFiles(const QString& folder, const QString& name)
    : m_copyFile(pathIn(folder, name + ".jpg"))
    , m_overlayFile(pathIn(folder, name + ".ovl"))
{
}

QString PictureFiles::nameIn(const QString& URL)
{
    // "a.b.jpg" gives "a.b": only the last extension goes.
    return MyURLLoader::nameIn(URL).section('.', 0, -2);
}

bool PictureFiles::hasCopy() const
{
    return !m_copyFile.isEmpty() && files::exists(m_copyFile);
}

PictureFiles::Loaded PictureFiles::loadCopy(QSize bound) const
{
    return {pictures::load(m_copyFile, bound).image};
}

PictureFiles::Loaded PictureFiles::keepCopy(const QByteArray& bytes, QSize bound) const
{
    // JPEG has no transparency, so the picture is laid on white before it is encoded.
    const QImage image = pictures::onWhite(pictures::decode(bytes, anySize).image);
    Loaded loaded{image.scaled(pictures::fitted(image.size(), bound), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation)};
    // A failed write is logged and flagged, and the caller still gets the picture.
    try {
        if (!m_copyFile.isEmpty())
            files::replace(m_copyFile, pictures::jpeg(image, jpegQuality));
    } catch (const Failure& failure) {
        trace(failure);
        loaded.unsaved = true;
    }
    return loaded;
}

void PictureFiles::storeOverlay(const QString& overlay) const
{
    if (m_overlayFile.isEmpty())
        return;
    const QByteArray text = overlay.toUtf8();
    // The limit counts UTF-8 bytes, not characters. The high byte comes first: a length of 300 is
    // written as 1, 44.
    if (text.isEmpty() || text.size() > 0xFFFF)
        files::remove(m_overlayFile);
    else
        files::replace(m_overlayFile, char(text.size() >> 8) + (char(text.size()) + text));
}
