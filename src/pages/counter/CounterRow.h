#pragma once

#include "ui/numbers/Stepper.h"
#include "ui/picklist/FlowBox.h"
#include "ui/widgets/Label.h"

/// A description and its count; with a remark it is a `P22Z`.
class CounterRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* Desc MEMBER Desc CONSTANT)
    Q_PROPERTY(Stepper* stepper MEMBER stepper CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)

public:
    CounterRow(View* parent, const QString& name, Label::Format format, bool remark)
        : View(parent, name)
        , Desc(add<Label>("Desc", format))
        , TXT(remark ? add<TextField>("TXT") : nullptr)
        , AUSWAHL(remark ? add<FlowBox>("AUSWAHL", TXT) : nullptr)
    {
        if (TXT)
            TXT->clearPromptOnFocus("(Bemerkung)");
    }

    Label* const Desc;
    Stepper* const stepper = add<Stepper>("Stepper");
    TextField* const TXT;
    FlowBox* const AUSWAHL;
};
