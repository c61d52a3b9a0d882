#pragma once

#include "ui/widgets/ButtonArea.h"

/// A button that shows an icon alone: its plate in the colour of its role, darker while it is
/// down, and the icon in the middle. It takes the touches on its area.
///
/// One item where a touch area, a rectangle and a text would be three, each with its bindings:
/// every row of an amount list or a grid's remark column has such buttons.
class IconPlate : public PlainButtonArea
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IconButton)
    /// The name of a Material icon.
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged REQUIRED)

public:
    explicit IconPlate(QQuickItem* parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);

signals:
    void iconChanged();

private:
    void faceChanged() override { update(); }
    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QString m_icon;
};
