#pragma once

#include "ui/widgets/ButtonArea.h"
#include "ui/widgets/Choice.h"

#include <QPointer>

/// The touch target of a radio button, a check box or a picture's area: it hands the touches on its
/// area to the choice's button, and draws nothing itself.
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

protected:
    /// The view's state or its button's has changed.
    virtual void faceChanged() {}

private:
    Button* button() const override;

    QPointer<Choice> m_view;
};
