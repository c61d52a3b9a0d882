#pragma once

#include "ui/widgets/ButtonArea.h"
#include "ui/widgets/Choice.h"

#include <QPointer>

/// The touch target of a radio button, a check box or a picture's area: it hands the touches on its
/// area to the choice's button, and draws nothing itself. Its face changes with the choice's state
/// too.
class ChoiceArea : public ButtonArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Choice* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    explicit ChoiceArea(QQuickItem* parent = nullptr);

    Choice* view() const { return m_view; }
    void setView(Choice* view);

signals:
    void viewChanged();

private:
    Button* button() const override;

    QPointer<Choice> m_view;
};
