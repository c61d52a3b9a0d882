#pragma once

#include "ui/widgets/Button.h"

#include <QPointer>
#include <QQuickItem>

/// Hands the touches on its area to a button, and is shown while a view is. It draws nothing
/// itself; what derives from it says which button and view.
///
/// In C++, since a page has dozens of them: Qt's MouseArea with a handler for each phase of a touch
/// cost several times as much to make.
class ButtonTouch : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ButtonTouch(QQuickItem* parent = nullptr);

    /// A whole tap, for screen readers.
    Q_INVOKABLE void tap();

signals:
    /// The finger came down there, in this item's coordinates; before the button hears of it.
    void pressedAt(QPointF point);

protected:
    void follow(View* shown, Button* button);
    /// The view's state or the button's has changed.
    virtual void faceChanged() {}

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    QPointer<View> m_shown;
    QPointer<Button> m_button;
};
