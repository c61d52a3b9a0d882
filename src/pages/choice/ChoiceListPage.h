#pragma once

#include "pages/PageView.h"
#include "pages/rows/ChoiceGroup.h"

#include <span>

/// Answers one question from a list: by one of its options, by check boxes, or by both.
class ChoiceListPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ChoiceGroup* list MEMBER list CONSTANT)
    Q_PROPERTY(ChoiceGroup* options MEMBER options CONSTANT)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue)

public:
    struct Type {
        int typ;
        int rows;
        ChoiceRow::Widget widget;
        ChoiceRow::Text text;
        bool ownFirstRow;  ///< The user gives row 1 its text.
        int options;       ///< Beside the rows, as members of the page.
        bool question;     ///< It heads the options, and the first of them is preselected.
        bool ownTextFirst; ///< The text of row 1 is written before the answers, not after.
    };
    static std::span<const Type> types();

    ChoiceListPage(const PageSetup& setup, const Type& type);

    const Type& type;
    ChoiceGroup* const list;
    ChoiceGroup* const options;

    /// The page's one radio group; null where it has only check boxes.
    RadioGroup* RBGroup() const;
    int RBGroupValue() const { return RBGroup() ? RBGroup()->value() : 0; }
};
