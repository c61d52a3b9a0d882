#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/ButtonArea.h"

#include <QPointer>

/// A button that shows an icon alone: its plate in the colour of its role, darker while it is
/// down, and the icon in the middle. It takes the touches on its area.
///
/// One item where a touch area, a rectangle and a text would be three, each with its bindings:
/// every row of an amount list or a grid's remark column has such buttons.
class IconPlate : public ButtonArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* view READ view WRITE setView NOTIFY viewChanged REQUIRED)
    /// The name of a Material icon.
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged REQUIRED)

public:
    explicit IconPlate(QQuickItem* parent = nullptr);

    Button* view() const { return m_view; }
    void setView(Button* view);
    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);

signals:
    void viewChanged();
    void iconChanged();

private:
    Button* button() const override { return m_view; }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    QPointer<Button> m_view;
    QString m_icon;
};
