#pragma once

#include "ui/widgets/Button.h"

/// What radio buttons and check boxes share: two faces and a tap area.
class Choice : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool State READ State NOTIFY StateChanged)
    Q_PROPERTY(Button* BUT MEMBER BUT CONSTANT)

public:
    /// Whether the choice is made when the finger comes down, or only by a completed tap.
    enum class Trigger { Press, Tap };

    Button* const BUT = add<Button>("BUT");

    bool State() const { return m_state; }

    /// What a touch does. Also the way to restore a stored choice.
    virtual void ButClicked() = 0;

    /// Back to the first face, without a report.
    void reset() { setState(false); }

    /// Lets a tap on `area`, which lies over a caption, act like one on the widget.
    void addLabelArea(const Button* area);

signals:
    void StateChanged();

protected:
    Choice(View* parent, const QString& name, Trigger trigger);
    void setState(bool state);

private:
    bool m_state = false;
};
