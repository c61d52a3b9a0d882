/*
 * Connects a Picture to the scene graph, keeping its own copy of the image for drawing.
 */
#pragma once

#include "ui/widgets/Picture.h"

#include <QPointer>
#include <QQuickItem>

/// Draws a Picture as large as fits, centred, in its own proportions.
class PictureArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    explicit PictureArea(QQuickItem* parent = nullptr);

    Picture* view() const { return m_view; }
    void setView(Picture* view);

signals:
    void viewChanged();

private:
    void takeImage();
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    // Becomes null by itself when the Picture is destroyed.
    QPointer<Picture> m_view;
    QImage m_image;
    // Set by takeImage() and cleared by the next updatePaintNode(), which thereby tells a new
    // image from a resize.
    bool m_imageIsNew = false;
};
