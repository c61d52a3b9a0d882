#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

/// A `P20Z`: a description and a knob that snaps to one of five steps. Positions are design pixels
/// from the left edge of the screen.
class SliderRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* Desc MEMBER Desc CONSTANT)
    Q_PROPERTY(QVariantList labels MEMBER labels CONSTANT)
    Q_PROPERTY(Button* S MEMBER S CONSTANT)
    Q_PROPERTY(Label* knobText MEMBER m_knobText CONSTANT)
    Q_PROPERTY(int knobCentre MEMBER m_knobCentre NOTIFY knobMoved)
    Q_PROPERTY(int SliderValue READ SliderValue NOTIFY knobMoved)

public:
    using View::View;

    static constexpr int steps = 5;

    Label* const Desc = add<Label>("Desc");
    const ViewList<Label> labels = addNumbered<Label>("Label%1", steps);
    Button* const S = add<Button>("S");

    /// 1 to 5, or 0 until it is set or dragged.
    int SliderValue() const { return m_value; }
    /// A position beyond the scale gives its nearer end.
    Q_INVOKABLE void SetSlider(int pos);

    Q_INVOKABLE int centreOfStep(int step) const;
    Q_INVOKABLE void MoveS(double finger);
    Q_INVOKABLE void StopMoveS(double finger);

signals:
    void knobMoved();

private:
    Label* const m_knobText = new Label(S, "TXT");
    int m_knobCentre = centreOfStep(1);
    int m_value = 0;
};
