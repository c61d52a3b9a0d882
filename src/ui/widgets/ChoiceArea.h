#pragma once

#include "ui/widgets/ButtonTouch.h"
#include "ui/widgets/Choice.h"

/// The touch target of a radio button, a check box or a picture's area, at least a finger large.
class ChoiceArea : public ButtonTouch
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Choice* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    using ButtonTouch::ButtonTouch;

    Choice* view() const { return m_view; }
    void setView(Choice* view);

signals:
    void viewChanged();

private:
    void componentComplete() override;

    QPointer<Choice> m_view;
};
