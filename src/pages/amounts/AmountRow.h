#pragma once

#include "pages/amounts/AmountField.h"
#include "ui/numbers/Stepper.h"
#include "ui/picklist/FlowBox.h"

/// A description and its amount: a `P25Z`, or with a quantity a `P106Z`.
class AmountRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TextField* DescTXT MEMBER DescTXT CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)
    Q_PROPERTY(AmountField* BetragTXT MEMBER BetragTXT CONSTANT)
    Q_PROPERTY(Stepper* quantity MEMBER quantity CONSTANT)

public:
    AmountRow(View* parent, const QString& name, TastaturNumbers* pad, AmountField::Form form,
              bool counted)
        : View(parent, name)
        , BetragTXT(add<AmountField>("BetragTXT", pad, form))
        , quantity(counted ? add<Stepper>("Stepper") : nullptr)
    {
    }

    TextField* const DescTXT = add<TextField>("DescTXT");
    FlowBox* const AUSWAHL = add<FlowBox>("AUSWAHL", DescTXT);
    AmountField* const BetragTXT;
    Stepper* const quantity;

    /// What the row adds to the total.
    double share() const { return (quantity ? quantity->GetStepper() : 1) * BetragTXT->amount(); }
};
