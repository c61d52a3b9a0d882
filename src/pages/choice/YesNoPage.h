#pragma once

#include "pages/PageView.h"
#include "pages/rows/ChoiceGroup.h"
#include "ui/photo/FotoCam.h"
#include "ui/widgets/FormField.h"

#include <span>

/// Answers the page's title with yes or no, and backs the answer with a remark and photos.
class YesNoPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ChoiceGroup* options MEMBER options CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(QVariantList names MEMBER names CONSTANT)
    Q_PROPERTY(QVariantList photos MEMBER photos CONSTANT)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue)

public:
    struct Type {
        int typ;
        int photos;
        bool asksForName;
    };
    static std::span<const Type> types();

    YesNoPage(const PageSetup& setup, const Type& type);

    ChoiceGroup* const options = add<ChoiceGroup>({}, ChoiceRow::Widget::RB);
    TextField* const TXT = add<TextField>("TXT");
    /// A field's name is also its key.
    ViewList<FormField> names;
    ViewList<FotoCam> photos;

    int RBGroupValue() const { return options->RBGroupValue(); }
};
