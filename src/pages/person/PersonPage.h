#pragma once

#include "pages/PageView.h"
#include "pages/person/RemarkRow.h"
#include "ui/widgets/FormField.h"
#include "ui/widgets/RadioGroup.h"

#include <span>

/// Takes down a person's name and address, with contact or bank data.
class PersonPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList fields MEMBER fields CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(Label* Desc MEMBER Desc CONSTANT)
    Q_PROPERTY(QVariantList options MEMBER options CONSTANT)
    Q_PROPERTY(QVariantList optionAreas MEMBER optionAreas CONSTANT)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue)

public:
    struct Type {
        int typ;
        /// In the order of the next-field key. A field's name is also its key.
        QList<FormField::Type> fields;
        int rows;
        /// A description, and a choice between two ways of delivery.
        bool asksForDelivery;
    };
    static std::span<const Type> types();

    PersonPage(const PageSetup& setup, const Type& type);

    const Type& type;
    ViewList<FormField> fields;
    const ViewList<RemarkRow> rows;
    Label* const Desc;
    const ViewList<RadioButton> options =
        addNumbered<RadioButton>("RB%1", type.asksForDelivery ? 2 : 0);
    const ViewList<Button> optionAreas = addNumbered<Button>("RBBut%1", int(options.size()));
    RadioGroup* const RBGroup = new RadioGroup(this, options, optionAreas);

    int RBGroupValue() const { return RBGroup->value(); }
};
