#pragma once

#include "ui/widgets/RadioGroup.h"

/// The options `RB1` to `RB<k>`, of which exactly one is chosen, at first option 1. With five it is
/// the meter's kind `P67Z`, with three the counting mode `P113Z`.
class RadioRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList options MEMBER options CONSTANT)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue NOTIFY RBGroupValueChanged)

public:
    RadioRow(View* parent, const QString& name, int optionCount,
             Choice::Trigger trigger = Choice::Trigger::Press);

    const ViewList<RadioButton> options;
    RadioGroup* const RBGroup = new RadioGroup(this, options);

    int RBGroupValue() const { return RBGroup->value(); }

signals:
    void RBGroupValueChanged();
};
