/*
 * Presents the item list row by row: the constructor tells the pane how many rows there are, and
 * row() puts together the texts of one position on request.
 */
#include "pages/items/ItemListPage.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "platform/text/Hyphenator.h"

std::span<const ItemListPage::Type> ItemListPage::types()
{
    // clang-format off
    static constexpr Type table[] = {
        // typ  extended  rowHeight
        {  115, false,    116 },
        {  116, true,     211 },
    };
    // clang-format on
    return table;
}

ItemListPage::ItemListPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , DB(MyRoot().protocol.items(type.extended))
{
    pane->setRowCount(int(DB.items().size()));
}

// For a position outside the list, value() returns a default-constructed Item, where an index
// access would be invalid.
QVariantMap ItemListPage::row(int position) const
{
    // A row that is put aside for reuse asks for -1.
    const Item item = DB.items().value(position);
    const Hyphenator& hyphenator = MyRoot().hyphenator();
    // Only LDBT and LDBB are hyphenated; the other texts go out as the item holds them.
    return {{"LT", hyphenator.hyphenated(item.LDBT)},
            {"LB", hyphenator.hyphenated(item.LDBB)},
            {"LI", item.LDBI},
            {"LD", item.LDBD},
            {"LV", item.LDBV},
            {"LA", QStringList(item.LDBEA.begin(), item.LDBEA.end())}};
}

QString ItemListPage::caption(const QString& key) const
{
    return DB.caption(key);
}

QStringList ItemListPage::attributeCaptions() const
{
    QStringList captions;
    // With type.extended in the loop condition, a type that is not extended gets an empty list.
    for (int n = 1; type.extended && n <= Item::attributeCount; ++n)
        captions.append(caption(QString("ItemA%1").arg(n)));
    return captions;
}
