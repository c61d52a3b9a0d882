#pragma once

#include "pages/rows/ChoiceRow.h"
#include "ui/widgets/RadioGroup.h"

/// Options of which one is chosen, or check boxes, under an optional heading. With a name it is a
/// row of a labelled grid (`P56Z` to `P62Z`); without one its members are the page's.
class ChoiceGroup : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* heading MEMBER heading CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue)

public:
    ChoiceGroup(View* parent, const QString& name, ChoiceRow::Widget widget);

    const ChoiceRow::Widget widget;
    Label* heading = nullptr;
    ViewList<ChoiceRow> rows;
    RadioGroup* const RBGroup = new RadioGroup(this);

    void addHeading(const QString& name, Label::Format format = Label::Format::Plain);
    /// Adds rows until there are `count`, named by a pattern such as "Z%1S1" or, without one,
    /// nameless.
    void addRowsUpTo(int count, ChoiceRow::Text text, const QString& pattern = {});

    bool isRadio() const { return widget == ChoiceRow::Widget::RB; }
    int RBGroupValue() const { return RBGroup->value(); }
};
