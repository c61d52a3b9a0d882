#include "pages/pictures/PagePicture.h"

#include "engine/kit/ResourceKit.h"
#include "platform/Background.h"

namespace {

// Clips that give no time for a frame, or next to none, are made for players that take this.
Duration frameTime(int milliseconds)
{
    return milliseconds > 10 ? milliseconds * 1ms : 100ms;
}

} // namespace

PagePicture::PagePicture(View* parent, const QString& name)
    : Picture(parent, name)
    , m_frameTimer(MyRoot().clock())
{
    ResKitFehler->setVisible(false);
    connect(&m_frameTimer, &Timer::timeout, this, &PagePicture::showNextFrame);
}

void PagePicture::show(const QImage& image)
{
    setSize(image.size());
    setImage(image);
}

void PagePicture::showStill(const ResourceKit& kit, const QString& name)
{
    const QSize fullSize = kit.pictureSize(name);
    if (fullSize.isEmpty())
        return showPlaceholder();
    setSize(fullSize);
    background::compute(
        this, [kit, name] { return kit.GetResKitBitmap(name, frame); },
        // Decoded already fitted to the frame: its size would undo the scale of the full one.
        [this](const std::optional<pictures::Picture>& picture) {
            picture ? setImage(picture->image) : showPlaceholder();
        },
        trace);
}

void PagePicture::showClip(const QByteArray& file)
{
    m_clip.setData(file);
    m_clip.open(QIODevice::ReadOnly);
    rewind();
    showNextFrame();
    if (isEmpty())
        showPlaceholder();
}

void PagePicture::setSize(QSize size)
{
    const QSize shown = pictures::fitted(size, frame);
    // Taken from the side that fits the frame exactly, which the rounding of the other spares.
    const qreal scale = shown == size                    ? 1
                        : shown.width() == frame.width() ? qreal(shown.width()) / size.width()
                                                         : qreal(shown.height()) / size.height();
    if (shown == m_size && scale == m_scale)
        return;
    m_size = shown;
    m_scale = scale;
    emit sizeChanged();
}

void PagePicture::rewind()
{
    m_clip.reset();
    m_frames.setDevice(&m_clip);
}

void PagePicture::showNextFrame()
{
    QImage image = m_frames.read();
    if (image.isNull()) {
        rewind();
        image = m_frames.read();
    }
    if (image.isNull())
        return;
    show(image);
    if (m_frames.supportsAnimation())
        m_frameTimer.startOnce(frameTime(m_frames.nextImageDelay()));
}
