#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <optional>

/// A transparent picture of `pixels`, on which `draw(painter)` paints with antialiasing and no pen,
/// in units of which the picture holds `size`.
template <class Draw>
QImage paintedPicture(QSize pixels, QSizeF size, Draw draw)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    draw(painter);
    return picture;
}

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
    /// The node of `item`, `oldNode` or a new one, showing the picture of `face` over `rect`.
    /// `paint` makes the picture if no item has shown it yet. Qt asks an item for its node again
    /// when its size changes, so a face that holds the size follows it.
    template <class Paint>
    static FaceNode* shown(QQuickItem& item, QSGNode* oldNode, const Face& face, const QRectF& rect,
                           Paint paint)
    {
        auto* node = oldNode ? static_cast<FaceNode*>(oldNode) : new FaceNode(*item.window());
        if (node->m_face != face) {
            const QImage picture = pictureOf(face, paint);
            node->m_image->setTexture(item.window()->createTextureFromImage(picture));
            node->m_image->setSourceRect(picture.rect());
            node->m_face = face;
        }
        node->m_image->setRect(rect);
        return node;
    }

private:
    explicit FaceNode(QQuickWindow& window)
        : m_image(window.createImageNode())
    {
        m_image->setOwnsTexture(true);
        m_image->setFiltering(QSGTexture::Linear);
        appendChildNode(m_image);
    }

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
