#pragma once

#include "pages/PageView.h"
#include "pages/rows/ChoiceGroup.h"

#include <span>

/// Describes one thing by two groups of options and a group of check boxes.
class ThreeGroupPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ChoiceGroup* group1 MEMBER group1 CONSTANT)
    Q_PROPERTY(ChoiceGroup* group2 MEMBER group2 CONSTANT)
    Q_PROPERTY(ChoiceGroup* checks MEMBER checks CONSTANT)
    Q_PROPERTY(Label* Desc MEMBER Desc CONSTANT)
    Q_PROPERTY(Label* SubDesc MEMBER SubDesc CONSTANT)
    Q_PROPERTY(int RBGroup1Value READ RBGroup1Value)
    Q_PROPERTY(int RBGroup2Value READ RBGroup2Value)

public:
    struct Type {
        int typ;
        int group1; ///< With no rows, `Desc` and `SubDesc` take its place.
        int group2;
        int checks;
        ChoiceRow::Text text; ///< Of group 1 and the check boxes.
    };
    static std::span<const Type> types();

    ThreeGroupPage(const PageSetup& setup, const Type& type);

    const Type& type;
    ChoiceGroup* const group1 = add<ChoiceGroup>({}, ChoiceRow::Widget::RB);
    ChoiceGroup* const group2 = add<ChoiceGroup>({}, ChoiceRow::Widget::RB);
    ChoiceGroup* const checks = add<ChoiceGroup>({}, ChoiceRow::Widget::CB);
    Label* const Desc;
    Label* const SubDesc;

    int RBGroup1Value() const { return group1->RBGroupValue(); }
    int RBGroup2Value() const { return group2->RBGroupValue(); }
};
