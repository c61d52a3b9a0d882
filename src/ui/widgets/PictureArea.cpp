/*
 * Shows the image of a Picture through a texture node. A new view or a new image goes through
 * takeImage(), which copies the image and marks it as new; updatePaintNode() then rebuilds the
 * texture. A mere resize keeps the texture and only moves its rectangle.
 */
#include "ui/widgets/PictureArea.h"

#include <QQuickWindow>
#include <QSGImageNode>

PictureArea::PictureArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PictureArea::setView(Picture* view)
{
    // Otherwise the former view would go on triggering takeImage().
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (m_view)
        connect(m_view, &Picture::imageChanged, this, &PictureArea::takeImage);
    takeImage();
    emit viewChanged();
}

void PictureArea::takeImage()
{
    m_image = m_view ? m_view->image() : QImage();
    m_imageIsNew = true;
    // An image of 200 by 100 pixels with a device pixel ratio of 2 asks for 100 by 50.
    const QSizeF size = m_image.deviceIndependentSize();
    setImplicitSize(size.width(), size.height());
    update();
}

void PictureArea::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* PictureArea::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (std::exchange(m_imageIsNew, false))
        node.reset();
    if (m_image.isNull())
        return nullptr;
    if (!node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setOwnsTexture(true);
        node->setSourceRect(m_image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    // An image of 200 by 100 in an area of 100 by 100 becomes 100 by 50, with 25 free above and
    // below.
    QRectF target({}, QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    node->setRect(target);
    return node.release();
}
