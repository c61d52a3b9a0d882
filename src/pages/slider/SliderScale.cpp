/*
 * Draws the track and step dots of a slider as one picture. For a repaint, updatePaintNode()
 * gathers the step centres, the item's size and its size in device pixels into a Face, and hands
 * that to FaceNode together with a function that paints it. Equality and a hash let a Face serve
 * as the key of a picture.
 */
#include "pages/slider/SliderScale.h"

#include "pages/slider/SliderRow.h"
#include "ui/theme/ThemeValues.h"
#include "ui/widgets/FaceNode.h"

#include <QPainter>

namespace {

constexpr qreal trackHeight = 6;
constexpr qreal dotSize = 16;

// The knob's position is not part of it, so dragging asks for no new picture.
struct Face {
    QList<int> stepCentres;
    QSizeF size;
    /// On the screen, in device pixels.
    QSize pixels;

    bool operator==(const Face&) const = default;
};

size_t qHash(const Face& face, size_t seed = 0)
{
    return qHashMulti(seed, face.stepCentres, face.size.width(), face.size.height(),
                      face.pixels.width(), face.pixels.height());
}

QImage paint(const Face& face, const theme::Values& theme)
{
    return paintedPicture(face.pixels, face.size, [&](QPainter& painter) {
        const qreal middle = face.size.height() / 2;
        // Runs from the centre of the first dot to that of the last: with centres from 312 to 712
        // it is 400 wide. The list must not be empty.
        painter.fillRect(QRectF(face.stepCentres.first(), middle - trackHeight / 2,
                                face.stepCentres.last() - face.stepCentres.first(), trackHeight),
                         theme.line);
        painter.setBrush(theme.outline);
        for (const int centre : face.stepCentres)
            painter.drawEllipse(QPointF(centre, middle), dotSize / 2, dotSize / 2);
    });
}

} // namespace

SliderScale::SliderScale(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode().
    setFlag(ItemHasContents);
}

void SliderScale::setRow(SliderRow* row)
{
    if (m_row == row)
        return;
    m_row = row;
    update();
    emit rowChanged();
}

QSGNode* SliderScale::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The row pointer turns null when the row is destroyed. The old node belongs to this function,
    // which must delete it before returning none.
    if (!m_row || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    Face face{.size = size()};
    for (int step = 1; step <= SliderRow::steps; ++step)
        face.stepCentres.append(m_row->centreOfStep(step));
    face.pixels = devicePixels(*this, boundingRect());
    return FaceNode<Face>::shown(*this, oldNode, face, boundingRect(), [this](const Face& face) {
        return paint(face, theme::values(*this));
    });
}
