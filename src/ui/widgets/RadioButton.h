#pragma once

#include "ui/widgets/Choice.h"

/// One option of a RadioGroup: an `RB`, or with Trigger::Tap an `RBlang`.
class RadioButton : public Choice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    RadioButton(View* parent, const QString& name, Trigger trigger = Trigger::Press);

    void ButClicked() override;

signals:
    /// The option is about to be selected; its State is still false.
    void RBClicked(const QString& name);
};
