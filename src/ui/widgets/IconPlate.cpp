/*
 * Draws an icon button as a single scene graph node. A change of icon, or of the button's state
 * through faceChanged(), only calls update(); the scene graph then asks updatePaintNode() for a
 * node. That gathers the button's look into a Face and hands it to FaceNode together with a
 * function that paints it.
 */
#include "ui/widgets/IconPlate.h"

#include "ui/theme/ThemeValues.h"
#include "ui/widgets/FaceNode.h"

#include <QPainter>

namespace {

// Holds what paint() reads besides the theme. Something new that changes the look needs a field
// here, or two different looks would compare equal; one left out of qHash would only cost
// collisions.
struct Face {
    QString icon;
    Button::Role role;
    bool down;
    QSizeF size;
    /// On the screen, in device pixels.
    QSize pixels;

    bool operator==(const Face&) const = default;
};

size_t qHash(const Face& face, size_t seed = 0)
{
    return qHashMulti(seed, face.icon, face.role, face.down, face.size.width(), face.size.height(),
                      face.pixels.width(), face.pixels.height());
}

QColor plateColour(Button::Role role, bool down, const theme::Values& theme)
{
    switch (role) {
    case Button::Primary:
        return down ? theme.accentPressed : theme.accent;
    case Button::Destructive:
        return down ? theme.dangerPressed : theme.danger;
    case Button::Plain:
        // Leaves the switch for the tint below.
        break;
    }
    return down ? theme.tintPressed : theme.tint;
}

QImage paint(const Face& face, const theme::Values& theme)
{
    return paintedPicture(face.pixels, face.size, [&](QPainter& painter) {
        const QRectF whole(QPointF(), face.size);
        painter.setBrush(plateColour(face.role, face.down, theme));
        painter.drawRoundedRect(whole, theme.radius, theme.radius);
        QFont icons(theme.iconFamily);
        icons.setPixelSize(theme.iconSize);
        painter.setFont(icons);
        // A plain plate is only tinted, so its icon carries the accent itself; both coloured
        // plates take the contrasting ink.
        painter.setPen(face.role == Button::Plain ? theme.accent : theme.inkOnAccent);
        // On a plate of 48 by 40 with icons of 24, the box lands at 12, 8.
        QRectF iconBox(0, 0, theme.iconSize, theme.iconSize);
        iconBox.moveCenter(whole.center());
        painter.drawText(iconBox, Qt::AlignCenter, face.icon);
    });
}

} // namespace

IconPlate::IconPlate(QQuickItem* parent)
    : PlainButtonArea(parent)
{
    setFlag(ItemHasContents);
}

void IconPlate::setIcon(const QString& icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    update();
    emit iconChanged();
}

QSGNode* IconPlate::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!view() || width() <= 0 || height() <= 0) {
        // The old node belongs to this function, so returning null without deleting it would leak
        // it.
        delete oldNode;
        return nullptr;
    }
    const Face face{.icon = m_icon,
                    .role = view()->role(),
                    .down = view()->isDown(),
                    .size = size(),
                    .pixels = devicePixels(*this, boundingRect())};
    return FaceNode<Face>::shown(*this, oldNode, face, boundingRect(), [this](const Face& face) {
        return paint(face, theme::values(*this));
    });
}
