#pragma once

#include "ui/widgets/Button.h"

#include <QPointer>
#include <QQuickItem>

/// Hands the touches on its area to a button, as TouchArea does in QML. It draws nothing itself;
/// the items built on it say which button it serves.
class ButtonArea : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ButtonArea(QQuickItem* parent = nullptr);

    /// A whole tap, for screen readers.
    Q_INVOKABLE void tap();

protected:
    /// Null while the item has no view.
    virtual Button* button() const = 0;
    /// Is shown while `shown` is, and has faceChanged() called when `pressed` goes down or up.
    /// Either may be null.
    void follow(View* shown, Button* pressed);
    /// The button has gone down or up, or the view that the item shows has changed.
    virtual void faceChanged() {}

    void componentComplete() override;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    QPointer<View> m_shown;
    QPointer<Button> m_pressed;
};

/// A ButtonArea whose view is the button itself.
class PlainButtonArea : public ButtonArea
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Button* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    using ButtonArea::ButtonArea;

    Button* view() const { return m_view; }
    void setView(Button* view);

signals:
    void viewChanged();

private:
    Button* button() const override { return m_view; }

    QPointer<Button> m_view;
};
