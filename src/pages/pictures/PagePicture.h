#pragma once

#include "platform/time/Timer.h"
#include "ui/widgets/Picture.h"

#include <QBuffer>
#include <QImageReader>

class ResourceKit;

/// The `BildVorschau` of a picture page: a still picture or a clip, at its own size unless it is
/// larger than the frame. Its size is known at once, so that taps count before it is decoded.
class PagePicture : public Picture
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY sizeChanged)
    Q_PROPERTY(View* ResKitFehler MEMBER ResKitFehler CONSTANT)

public:
    /// Stored areas and markers depend on it.
    static constexpr QSize frame{692, 836};

    PagePicture(View* parent, const QString& name);

    /// Stands in for a picture that the kit does not give.
    View* const ResKitFehler = add<View>("ResKitFehler");

    /// That of the frame while there is no picture.
    QSize size() const { return m_size; }
    /// How much smaller than its own the picture is shown: 1 unless it is larger than the frame.
    qreal scale() const { return m_scale; }

    void show(const QImage& image);
    void showStill(const ResourceKit& kit, const QString& name);
    /// Plays the file over and over.
    void showClip(const QByteArray& file);
    void showPlaceholder() { ResKitFehler->setVisible(true); }

signals:
    void sizeChanged();

private:
    void setSize(QSize size);
    void rewind();
    void showNextFrame();

    QSize m_size = frame;
    qreal m_scale = 1;
    QBuffer m_clip;
    QImageReader m_frames;
    Timer m_frameTimer;
};
