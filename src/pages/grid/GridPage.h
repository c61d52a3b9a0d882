#pragma once

#include "pages/PageView.h"
#include "pages/grid/GridRow.h"

#include <span>

/// Asks several questions of one kind, a row for each. Its columns are, from the left, the options,
/// the check boxes and the remark.
class GridPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList captions MEMBER captions CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(TextField* TXT1 MEMBER TXT1 CONSTANT)
    Q_PROPERTY(int cells READ cells CONSTANT)
    Q_PROPERTY(bool remarkColumn READ hasRemarkColumn CONSTANT)

public:
    struct Type {
        int typ;
        int rows;
        GridRow::Shape row;
        /// With "%1" for the row and, where a row has several boxes, "%2" for the box.
        const char* checkKey;
    };
    static std::span<const Type> types();

    GridPage(const PageSetup& setup, const Type& type);

    const Type& type;
    ViewList<Label> captions;
    const ViewList<GridRow> rows;
    /// The remark of the whole page; null where the type has none.
    TextField* TXT1 = nullptr;

    /// The options and check boxes of a row.
    int cells() const { return type.row.options + type.row.checks; }
    bool hasRemarkColumn() const { return rows.first()->TXT; }
};
