#pragma once

#include "pages/PageView.h"
#include "pages/rows/ChoiceGroup.h"

#include <span>

/// Asks several questions, each with options or check boxes that have texts of their own.
class LabelledGridPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)

public:
    struct Type {
        int typ;
        int rows;
        int choices; ///< In each row.
        ChoiceRow::Widget widget;
    };
    static std::span<const Type> types();

    LabelledGridPage(const PageSetup& setup, const Type& type);

    const ViewList<ChoiceGroup> rows;
};
