#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickWindow>
#include <QSGImageNode>

#include <optional>

/// How many pixels of the screen `rect` of `item` covers, at least one each way.
inline QSize devicePixels(const QQuickItem& item, const QRectF& rect)
{
    const QSizeF pixels =
        item.mapRectToScene(rect).size() * item.window()->effectiveDevicePixelRatio();
    return {std::max(1, qRound(pixels.width())), std::max(1, qRound(pixels.height()))};
}

/// The scene graph node of an item that draws itself as one picture out of a few, its faces: a
/// radio button checked or not, a button pressed or not. `Face` says everything that the picture
/// shows, its size on the screen included, and can be hashed.
///
/// The pictures are painted once and kept for all items and windows: a page shows dozens of such
/// items, and one picture costs less than the rectangles, texts and bindings that it stands for.
template <class Face>
class FaceNode : public QSGNode
{
public:
    explicit FaceNode(QQuickWindow& window)
        : m_image(window.createImageNode())
    {
        m_image->setOwnsTexture(true);
        m_image->setFiltering(QSGTexture::Linear);
        appendChildNode(m_image);
    }

    /// Shows the picture of `face`, which `paint` makes if no item has shown it yet, over `rect`.
    template <class Paint>
    void show(QQuickWindow& window, const Face& face, const QRectF& rect, Paint paint)
    {
        if (m_face != face) {
            const QImage picture = pictureOf(face, paint);
            m_image->setTexture(window.createTextureFromImage(picture));
            m_image->setSourceRect(picture.rect());
            m_face = face;
        }
        m_image->setRect(rect);
    }

private:
    template <class Paint>
    static QImage pictureOf(const Face& face, Paint paint)
    {
        // Scene graphs may be synchronised on threads of their own.
        static QMutex guard;
        static QHash<Face, QImage> pictures;
        const QMutexLocker lock(&guard);
        auto picture = pictures.find(face);
        if (picture == pictures.end())
            picture = pictures.insert(face, paint(face));
        return *picture;
    }

    QSGImageNode* const m_image;
    std::optional<Face> m_face;
};
