#pragma once

#include "ui/picklist/FlowBox.h"
#include "ui/widgets/Choice.h"
#include "ui/widgets/Label.h"

/// A radio button or check box with its text. A tap on a fixed text acts like one on the widget.
///
/// With a name it is a row (`Z3.RB`, `Z3.RBDesc`, `Z3.RBBut`). Without one its members are its
/// parent's, and carry its number instead (`RB3`, `RB3Desc`, `RBBut3`).
class ChoiceRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Choice* choice MEMBER choice CONSTANT)
    Q_PROPERTY(bool radio READ isRadio CONSTANT)
    Q_PROPERTY(Label* description MEMBER description CONSTANT)
    Q_PROPERTY(Label* secondLine MEMBER secondLine CONSTANT)
    Q_PROPERTY(Button* area MEMBER area CONSTANT)
    Q_PROPERTY(Label* CBMust MEMBER CBMust CONSTANT)
    Q_PROPERTY(TextField* field MEMBER field CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)

public:
    enum class Widget { RB, CB };
    enum class Text {
        Plain,
        TwoLines,
        Html,
        Must, ///< HTML, with a mark that the box is mandatory.
        Typed,
        Picked, ///< Typed, or taken from a pick list.
    };

    ChoiceRow(View* parent, const QString& name, Widget widget, Text text, int number);

    Choice* choice = nullptr;

    // Each is null where the row's kind of text lacks it.
    Label* description = nullptr;
    Label* secondLine = nullptr;
    Button* area = nullptr;
    Label* CBMust = nullptr;
    TextField* field = nullptr;
    FlowBox* AUSWAHL = nullptr;

    bool isRadio() const { return m_widget == Widget::RB; }
    void setText(const QString& text);

    /// Unlike setVisible(), this leaves the members of a row without a name within reach.
    void hide();

private:
    const Widget m_widget;
};
