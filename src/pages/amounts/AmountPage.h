#pragma once

#include "pages/PageView.h"
#include "pages/amounts/AmountRow.h"
#include "ui/widgets/Label.h"

#include <span>

/// Seven amounts and their total, which follows every change.
class AmountPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(Label* SummeTXT MEMBER SummeTXT CONSTANT)
    Q_PROPERTY(bool money READ isMoney CONSTANT)
    Q_PROPERTY(bool counted READ isCounted CONSTANT)
    Q_PROPERTY(TastaturNumbers* pad MEMBER m_pad CONSTANT)

public:
    struct Type {
        int typ;
        AmountField::Form form;
        bool counted; ///< Each amount has a quantity.
    };
    static std::span<const Type> types();

    AmountPage(const PageSetup& setup, const Type& type);

    const Type& type;
    const ViewList<AmountRow> rows;
    Label* const SummeTXT = add<Label>("SummeTXT");

    bool isMoney() const { return type.form == AmountField::Form::Money; }
    bool isCounted() const { return type.counted; }

private:
    void Calc();

    TastaturNumbers* const m_pad;
};
