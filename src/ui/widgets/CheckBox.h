/*
 * A choice that flips at each ButClicked(), by default when a tap is completed.
 */
#pragma once

#include "ui/widgets/Choice.h"

/// A `CB`.
class CheckBox : public Choice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    CheckBox(View* parent, const QString& name, Trigger trigger = Trigger::Tap);

    void ButClicked() override;

signals:
    /// After every toggle.
    void CBRELEASE();
};
