#pragma once

#include "pages/PageView.h"
#include "pages/text/TextRow.h"

#include <span>

/// Asks for free text: in one large field, or in a column of rows.
class TextPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(Label* description MEMBER description CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)

public:
    struct Type {
        int typ;
        int rows; ///< 0 for one large field.
        const char* textKey;
        const char* description; ///< Its member name; null for none.
        bool secondLine;
        bool pickList;
    };
    static std::span<const Type> types();

    TextPage(const PageSetup& setup, const Type& type);

    const Type& type;
    const ViewList<TextRow> rows;

    // The members of a page without rows. Each is null where the type lacks it.
    Label* description = nullptr;
    TextField* TXT = nullptr;
    FlowBox* AUSWAHL = nullptr;
};
