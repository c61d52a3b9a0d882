/*
 * Draws a choice as a single picture selected by kind, state, press and size in device pixels.
 * State and button signals lead to faceChanged(), which asks for a repaint; updatePaintNode() then
 * builds the Face key and lets FaceNode reuse a stored picture or call paint() for a new one.
 */
#include "ui/widgets/ChoiceMark.h"

#include "ui/theme/ThemeValues.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/FaceNode.h"

#include <QPainter>

namespace {

constexpr qreal markSize = 36;

// The key under which a picture is stored. Whatever makes two marks look different must be a field
// here and enter both the comparison and the hash, or one would be shown the other's picture.
struct Face {
    bool checkBox;
    bool state;
    bool down;
    /// The mark's width on the screen, in device pixels.
    int pixels;

    bool operator==(const Face&) const = default;
};

size_t qHash(const Face& face, size_t seed = 0)
{
    return qHashMulti(seed, face.checkBox, face.state, face.down, face.pixels);
}

// A ring of `border` inside `outer`, filled with `fill`; corners of `radius`.
void drawFramed(QPainter& painter, const QRectF& outer, qreal radius, qreal border,
                const QColor& frame, const QColor& fill)
{
    painter.setPen(Qt::NoPen);
    if (border > 0) {
        painter.setBrush(frame);
        painter.drawRoundedRect(outer, radius, radius);
    }
    painter.setBrush(fill);
    // Keeps the inner corners concentric with the outer ones: radius 6 with border 2 gives 4. It
    // stops at 0 for borders wider than the radius.
    const qreal inner = std::max<qreal>(0, radius - border);
    painter.drawRoundedRect(outer.adjusted(border, border, -border, -border), inner, inner);
}

QImage paint(const Face& face, const theme::Values& theme)
{
    const QRectF whole(0, 0, markSize, markSize);
    // The painter is scaled, so all drawing below is in units of a 36 by 36 mark, whatever the
    // number of pixels.
    return paintedPicture(QSize(face.pixels, face.pixels), whole.size(), [&](QPainter& painter) {
        if (!face.checkBox) {
            drawFramed(painter, whole, markSize / 2, face.state ? 3 : 2,
                       face.state ? theme.accent : theme.outline,
                       face.down ? theme.tintPressed : theme.surface);
            if (face.state) {
                painter.setBrush(theme.accent);
                // Leaves a dot 36 - 14 = 22 units wide inside the ring.
                painter.drawEllipse(whole.adjusted(7, 7, -7, -7));
            }
            return;
        }
        const QColor fill = face.state ? (face.down ? theme.accentPressed : theme.accent)
                                       : (face.down ? theme.tintPressed : theme.surface);
        // A checked box has no border, so the fill covers the whole square.
        drawFramed(painter, whole, 6, face.state ? 0 : 2, theme.outline, fill);
        if (face.state) {
            QFont icons(theme.iconFamily);
            icons.setPixelSize(theme.iconSize);
            painter.setFont(icons);
            painter.setPen(theme.inkOnAccent);
            const qreal inset = (markSize - theme.iconSize) / 2;
            painter.drawText(whole.adjusted(inset, inset, -inset, -inset), Qt::AlignCenter,
                             "check");
        }
    });
}

} // namespace

ChoiceMark::ChoiceMark(QQuickItem* parent)
    : ChoiceArea(parent)
{
    setFlag(ItemHasContents);
}

bool ChoiceMark::isCheckBox() const
{
    return qobject_cast<const CheckBox*>(view());
}

QAccessible::Role ChoiceMark::accessibleRole() const
{
    return isCheckBox() ? QAccessible::CheckBox : QAccessible::RadioButton;
}

bool ChoiceMark::isChecked() const
{
    return view() && view()->State();
}

QSGNode* ChoiceMark::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!view()) {
        // Qt leaves the old node to this function, so it must be deleted before null is returned.
        delete oldNode;
        return nullptr;
    }
    const Face face{.checkBox = isCheckBox(),
                    .state = view()->State(),
                    .down = view()->BUT->isDown(),
                    .pixels = devicePixels(*this, QRectF(0, 0, markSize, markSize)).width()};
    QRectF target(0, 0, markSize, markSize);
    // The touch area may be larger than the mark: in one 48 units wide, the mark starts at 6.
    target.moveCenter(boundingRect().center());
    return FaceNode<Face>::shown(*this, oldNode, face, target, [this](const Face& face) {
        return paint(face, theme::values(*this));
    });
}
