/*
 * Puts a check box, its button area, a description and a remark field into one named row, and ties
 * the button area to the box.
 */
#pragma once

#include "ui/widgets/CheckBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextField.h"

/// `P26Z`: a check box with a description and a remark.
class RemarkRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CheckBox* CB MEMBER CB CONSTANT)
    Q_PROPERTY(Button* CBBut MEMBER CBBut CONSTANT)
    Q_PROPERTY(Label* CBDesc MEMBER CBDesc CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)

public:
    RemarkRow(View* parent, const QString& name)
        : View(parent, name)
    {
        // The members below are initialised before this body runs, so CB, CBBut and TXT already
        // exist here.
        CB->addLabelArea(CBBut);
        TXT->clearPromptOnFocus("(Bemerkung)");
    }

    CheckBox* const CB = add<CheckBox>("CB");
    Button* const CBBut = add<Button>("CBBut");
    Label* const CBDesc = add<Label>("CBDesc");
    TextField* const TXT = add<TextField>("TXT");
};
