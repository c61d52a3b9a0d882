/*
 * Draws a line across the top of a row, unless the row stands at the top of its column. Changes of
 * position, scene and window size ask for a repaint, and updatePaintNode() works out the line
 * afresh each time.
 */
#include "ui/widgets/DividedRow.h"

#include "ui/theme/ThemeValues.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

DividedRow::DividedRow(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void DividedRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A new size asks for the node anyway; whether the row stands first does not.
    if ((newGeometry.y() > 0) != (oldGeometry.y() > 0))
        update();
}

void DividedRow::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // A row that moves to another window must stop following the old one; disconnecting an empty
    // connection does nothing.
    disconnect(m_windowWidth);
    disconnect(m_windowHeight);
    // The line stays one pixel of the screen thick however large the design is shown.
    if (data.window) {
        m_windowWidth = connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update);
        m_windowHeight = connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update);
    }
}

QSGNode* DividedRow::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const theme::Values& theme = theme::values(*this);
    const qreal length = width() - 2 * theme.gap;
    // Also covers a row too narrow to leave anything between the gaps at both ends.
    if (y() <= 0 || length <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto* line = static_cast<QSGRectangleNode*>(oldNode);
    if (!line) {
        line = window()->createRectangleNode();
        line->setColor(theme.track);
    }
    const qreal scale = mapRectToScene(QRectF(0, 0, 1, 1)).height();
    // At a scale of 0.5 the line is 2 units thick, which makes 1 in the scene; from 1 upwards it
    // stays 1 unit.
    const qreal thickness = scale > 0 && scale < 1 ? 1 / scale : 1;
    line->setRect(QRectF(theme.gap, 0, length, thickness));
    return line;
}
