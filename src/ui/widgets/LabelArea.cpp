#include "ui/widgets/LabelArea.h"

#include "ui/theme/ThemeValues.h"
#include "ui/widgets/FaceNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

LabelArea::LabelArea(QQuickItem* parent)
    : PlainButtonArea(parent)
{
    setFlag(ItemHasContents);
}

void LabelArea::componentComplete()
{
    PlainButtonArea::componentComplete();
    // As wide as its caption makes it; a touch high.
    setImplicitWidth(0);
}

QSGNode* LabelArea::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The tint shows only under a finger, so its picture is painted for each touch and not kept.
    delete oldNode;
    if (!view() || !view()->isDown() || width() <= 0 || height() <= 0)
        return nullptr;
    const theme::Values& theme = theme::values(*this);
    const QImage picture =
        paintedPicture(devicePixels(*this, boundingRect()), size(), [&](QPainter& painter) {
            painter.setBrush(theme.tint);
            painter.drawRoundedRect(boundingRect(), theme.smallGap, theme.smallGap);
        });
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture));
    node->setRect(boundingRect());
    return node;
}
