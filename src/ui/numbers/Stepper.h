#pragma once

#include "ui/widgets/ButStepper.h"
#include "ui/widgets/TextField.h"

/// A count between a down and an up button; up to three digits of it can also be typed.
/// A `StepperCalc` is a stepper whose page recomputes its total at ValChanged().
class Stepper : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int Val READ GetStepper NOTIFY ValChanged)
    Q_PROPERTY(ButStepper* ButStepDown MEMBER ButStepDown CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(ButStepper* ButStepUp MEMBER ButStepUp CONSTANT)

public:
    Stepper(View* parent, const QString& name);

    ButStepper* const ButStepDown = add<ButStepper>("ButStepDown");
    /// Empty, which counts as 0, until it is set, stepped or typed in.
    TextField* const TXT;
    ButStepper* const ButStepUp = add<ButStepper>("ButStepUp");

    int GetStepper() const { return TXT->text().toInt(); }
    void SetStepper(int count) { TXT->setText(QString::number(count)); }

    /// Whether the count can be typed. The buttons work either way.
    void StageTextEnabled(bool enabled) { TXT->setReadOnly(!enabled); }

signals:
    /// After every change, whoever made it.
    void ValChanged();
    /// Only after a button has changed the count.
    void StepChange();

private:
    void stepTo(int count);
};
