/*
 * Makes a text row whose members are created with it and whose pointers never change afterwards.
 */
#pragma once

#include "ui/picklist/FlowBox.h"
#include "ui/widgets/Label.h"

/// A description with a text field and its pick-list button.
class TextRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* description MEMBER description CONSTANT)
    Q_PROPERTY(Label* TXTSubDesc MEMBER TXTSubDesc CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)

public:
    TextRow(View* parent, const QString& name, const QString& descriptionName, bool secondLine)
        : View(parent, name)
        , description(add<Label>(descriptionName))
        , TXTSubDesc(secondLine ? add<Label>("TXTSubDesc") : nullptr)
    {
    }

    Label* const description;
    // Null unless a second line was asked for.
    Label* const TXTSubDesc;
    // Must stay declared before AUSWAHL, which is given this field: members are initialised in the
    // order of their declaration.
    TextField* const TXT = add<TextField>("TXT");
    FlowBox* const AUSWAHL = add<FlowBox>("AUSWAHL", TXT);
};
