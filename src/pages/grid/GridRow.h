#pragma once

#include "pages/rows/RadioRow.h"
#include "ui/picklist/FlowBox.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/Label.h"

/// One question of a GridPage, with its cell in each column.
class GridRow : public RadioRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* question MEMBER question CONSTANT)
    Q_PROPERTY(Label* secondLine MEMBER secondLine CONSTANT)
    Q_PROPERTY(QVariantList checks MEMBER checks CONSTANT)
    Q_PROPERTY(Label* LabelTXT MEMBER LabelTXT CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)

public:
    enum class Remark {
        None,
        Column,    ///< In each row, under the last column caption.
        Captioned, ///< In each row, under a caption of the row's own.
        Page,      ///< One for the whole page.
    };
    struct Shape {
        int options;
        int checks;
        Remark remark;
        bool secondLine;
    };

    GridRow(View* parent, const QString& name, const Shape& shape);

    Label* question = nullptr;
    ViewList<CheckBox> checks;

    // Each is null where the shape lacks it.
    Label* secondLine = nullptr;
    Label* LabelTXT = nullptr;
    TextField* TXT = nullptr;
    FlowBox* AUSWAHL = nullptr;
};
