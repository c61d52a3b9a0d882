#pragma once

#include "ui/widgets/ButtonTouch.h"

/// The touch area of a plain button; TouchArea gives it its role for screen readers.
class ButtonArea : public ButtonTouch
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    using ButtonTouch::ButtonTouch;

    Button* view() const { return m_view; }
    void setView(Button* view);

signals:
    void viewChanged();

private:
    QPointer<Button> m_view;
};
