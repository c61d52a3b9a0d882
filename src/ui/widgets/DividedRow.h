#pragma once

#include <QMetaObject>
#include <QQuickItem>

/// A row of a card's list, with a line across its top that parts it from the row above. The rows
/// at the top of their column have none.
///
/// In C++, since a card lists dozens of rows: a rectangle for each line was an item of its own,
/// with bindings on the window's size.
class DividedRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DividedRow(QQuickItem* parent = nullptr);

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QMetaObject::Connection m_windowWidth;
    QMetaObject::Connection m_windowHeight;
};
