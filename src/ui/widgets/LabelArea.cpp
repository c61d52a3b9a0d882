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
    QImage picture(devicePixels(*this, boundingRect()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(picture.width() / width(), picture.height() / height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.tint);
    painter.drawRoundedRect(boundingRect(), theme.smallGap, theme.smallGap);
    painter.end();
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture));
    node->setRect(boundingRect());
    return node;
}
