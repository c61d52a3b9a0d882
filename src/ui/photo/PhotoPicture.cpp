/*
 * Decodes a picture file in the background, at the size it is shown. The path and the size may
 * arrive in either order: each queues decode(), which returns until it has both. The object in
 * m_decoding stands for the current job, so resetting or replacing it makes an older job's result
 * void.
 */
#include "ui/photo/PhotoPicture.h"

#include "platform/Background.h"
#include "platform/pictures/Pictures.h"

void PhotoPicture::load(const QString& path)
{
    m_decoding.reset();
    m_path = path;
    // Otherwise a new file would not be decoded at a size that the previous one had already
    // covered.
    m_decodedSize = {0, 0};
    setUnreadable(false);
    decodeSoon();
}

void PhotoPicture::clear()
{
    m_decoding.reset();
    m_path.reset();
    setUnreadable(false);
    setImage({});
}

void PhotoPicture::setShownSize(QSize size)
{
    m_shownSize = size;
    decodeSoon();
}

void PhotoPicture::decodeSoon()
{
    // Not at once: a layout passes through several sizes before it stands.
    if (m_path)
        QMetaObject::invokeMethod(this, &PhotoPicture::decode, Qt::QueuedConnection);
}

void PhotoPicture::decode()
{
    // Decodes again only when a side has grown: after 800x600, a size of 400x300 returns here,
    // while 600x800 expands to 800x800 and goes on.
    if (!m_path || m_shownSize.isEmpty() || m_decodedSize.expandedTo(m_shownSize) == m_decodedSize)
        return;
    m_decodedSize = m_shownSize;
    m_decoding = std::make_shared<QObject>();
    background::compute(
        m_decoding.get(),
        [wanted = std::weak_ptr(m_decoding), path = *m_path, size = m_shownSize] {
            return wanted.expired() ? QImage() : pictures::load(path, size).image;
        },
        [this](const QImage& image) { setImage(image); },
        [this](const Failure&) {
            setImage({});
            setUnreadable(true);
        });
}

void PhotoPicture::setUnreadable(bool unreadable)
{
    if (std::exchange(m_unreadable, unreadable) != unreadable)
        emit unreadableChanged();
}
