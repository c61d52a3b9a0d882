#pragma once

#include "engine/document/ProtocolDocument.h"
#include "platform/store/Stores.h"

#include <array>

/// One of the things to be counted. The extended list spells its keys `LDBET`, `LDBEI` and so on.
struct Item {
    static constexpr int attributeCount = 5;

    QString LDBT; ///< Title.
    QString LDBI; ///< Index text.
    QString LDBD; ///< Number, by which it is looked up.
    QString LDBB; ///< Description.
    QString LDBV; ///< Count, as the template or the store gave it until a page has counted.
    std::array<QString, attributeCount> LDBEA; ///< Attributes; empty in the plain list.

    int count() const;
};

/// A template's items with the counts that this device remembers from earlier protocols. A change
/// goes to the list, the item store and the document at once.
class ItemList
{
public:
    enum class Kind { Plain, Extended };

    ItemList() = default;

    /// Merges the store of that template and account into the items of `document`. Without items
    /// the store is not touched; without a store that opens, the counts are only not remembered.
    /// Document and stores must outlive the list.
    ItemList(Kind kind, const ProtocolDocument& document, Stores& stores,
             const QString& ProtokollDatei, const QString& Instance);

    const QList<Item>& items() const { return m_items; }
    /// Null if the counts are not remembered.
    const Store* store() const { return m_store; }

    /// The position of the first item with that number, in constant time.
    std::optional<int> find(const QString& number) const;

    /// `ItemTitel`, `ItemDesc`, `ItemIndex`, `ItemNr`, `ItemValue` or `ItemA1` to `ItemA5`.
    QString caption(const QString& key) const { return m_block.text(key); }

    /// Whether the user may change attribute `n`, counted from 1.
    bool isOverwritable(int n) const;

    void setCount(int position, int count);
    /// Does nothing unless the attribute is overwritable.
    void setAttribute(int position, int n, const QString& text);

private:
    QString key(const QString& field) const;
    void readItems();
    void copyCaptions();
    void merge(const QVariantList& remembered);
    QVariantMap record(int position) const;
    void write(int position, const QString& field, const QString& text);

    Kind m_kind = Kind::Plain;
    Element m_block;
    Store* m_store = nullptr;
    QList<Item> m_items;
    std::vector<Element> m_elements;
    QHash<QString, int> m_positions;
    /// The items as the store keeps them, so that a change rebuilds only one record.
    QVariantList m_records;
};
