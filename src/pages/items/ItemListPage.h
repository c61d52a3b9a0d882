#pragma once

#include "pages/PageView.h"
#include "ui/widgets/SlidePane.h"

#include <span>

class ItemList;

/// Shows all items of a list with their counts. Only the rows in sight are built.
class ItemListPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SlidePane* pane MEMBER pane CONSTANT)
    Q_PROPERTY(QStringList attributeCaptions READ attributeCaptions CONSTANT)

public:
    struct Type {
        int typ;
        bool extended;
        int rowHeight;
    };
    static std::span<const Type> types();

    ItemListPage(const PageSetup& setup, const Type& type);

    const Type& type;
    const ItemList& DB;
    SlidePane* const pane = add<SlidePane>("SlidePane", type.rowHeight);

    /// The texts `LT`, `LB`, `LI`, `LD` and `LV` of a row, and as `LA` those of its attributes.
    Q_INVOKABLE QVariantMap row(int position) const;
    Q_INVOKABLE QString caption(const QString& key) const;
    QStringList attributeCaptions() const;
};
