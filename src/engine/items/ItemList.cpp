#include "engine/items/ItemList.h"

#include "core/text/Numbers.h"
#include "core/text/Values.h"
#include "platform/Failure.h"

namespace {

QString attributeField(int n)
{
    return 'A' + QString::number(n);
}

QString switchKey(int n)
{
    return QString("LDBEA%1OW").arg(n);
}

} // namespace

int Item::count() const
{
    return numbers::whole(LDBV);
}

ItemList::ItemList(Kind kind, const ProtocolDocument& document, Stores& stores,
                   const QString& ProtokollDatei, const QString& Instance)
    : m_kind(kind)
{
    const bool extended = kind == Kind::Extended;
    m_block = document.block(extended ? "LocalDatabaseEXT" : "LocalDatabase");
    readItems();
    if (m_items.isEmpty()) {
        m_block = {}; // A list without items has no captions and no switches either.
        return;
    }

    try {
        m_store = &stores.open(PlainName(ProtokollDatei) + ((extended ? "_ext_" : "_") + Instance));
    } catch (const Failure& failure) {
        trace(failure);
        return;
    }
    copyCaptions();
    const bool saved = values::StrBool(m_store->text("Saved"));
    const QVariantList remembered = saved ? m_store->list("Memory") : QVariantList();
    merge(remembered);
    for (int position = 0; position < m_items.size(); ++position)
        m_records.append(record(position));

    // The plain store forgets the items that the template has dropped only at the first count.
    m_store->set("Saved", "true");
    m_store->setList("Memory", extended ? m_records : remembered);
}

std::optional<int> ItemList::find(const QString& number) const
{
    const int position = m_positions.value(number, -1);
    return position < 0 ? std::nullopt : std::optional(position);
}

bool ItemList::isOverwritable(int n) const
{
    return values::StrBool(caption(switchKey(n)));
}

void ItemList::setCount(int position, int count)
{
    write(position, "V", m_items[position].LDBV = QString::number(count));
}

void ItemList::setAttribute(int position, int n, const QString& text)
{
    if (isOverwritable(n))
        write(position, attributeField(n), m_items[position].LDBEA[n - 1] = text);
}

QString ItemList::key(const QString& field) const
{
    return (m_kind == Kind::Extended ? "LDBE" : "LDB") + field;
}

void ItemList::readItems()
{
    m_elements = m_block.child("ITEMS").children();
    for (const Element element : m_elements) {
        const auto text = [&](const QString& field) { return element.text(key(field)); };
        Item item{text("T"), text("I"), text("D"), text("B"), text("V")};
        if (item.LDBT.isEmpty())
            break;
        for (int n = 1; m_kind == Kind::Extended && n <= Item::attributeCount; ++n)
            item.LDBEA[n - 1] = text(attributeField(n));
        if (!m_positions.contains(item.LDBD))
            m_positions.insert(item.LDBD, int(m_items.size()));
        m_items.append(item);
    }
}

void ItemList::copyCaptions()
{
    QStringList keys{"ItemTitel", "ItemDesc", "ItemIndex", "ItemNr", "ItemValue"};
    for (int n = 1; m_kind == Kind::Extended && n <= Item::attributeCount; ++n)
        keys << "Item" + attributeField(n) << switchKey(n);
    for (const QString& name : keys)
        m_store->set(name, caption(name));
}

void ItemList::merge(const QVariantList& remembered)
{
    // Backwards, so that the first record of a number stays.
    QHash<QString, QVariantMap> byNumber;
    for (auto entry = remembered.crbegin(); entry != remembered.crend(); ++entry)
        byNumber.insert(entry->toMap().value(key("D")).toString(), entry->toMap());

    // Unlike the item page, the merge takes a switch in any case.
    QList<int> kept;
    for (int n = 1; n <= Item::attributeCount; ++n) {
        if (values::StrBool(caption(switchKey(n)).toLower()))
            kept.append(n);
    }

    for (Item& item : m_items) {
        const auto match = byNumber.constFind(item.LDBD);
        if (match == byNumber.cend())
            continue;
        item.LDBV = match->value(key("V")).toString();
        for (const int n : kept)
            item.LDBEA[n - 1] = match->value(key(attributeField(n))).toString();
    }
}

QVariantMap ItemList::record(int position) const
{
    const Item& item = m_items[position];
    QVariantMap fields{{key("T"), item.LDBT}, {key("I"), item.LDBI}, {key("D"), item.LDBD},
                       {key("B"), item.LDBB}, {key("V"), item.LDBV}, {key("X"), position}};
    for (int n = 1; m_kind == Kind::Extended && n <= Item::attributeCount; ++n)
        fields.insert(key(attributeField(n)), item.LDBEA[n - 1]);
    return fields;
}

void ItemList::write(int position, const QString& field, const QString& text)
{
    if (m_store) {
        m_records[position] = record(position);
        m_store->setList("Memory", m_records);
    }
    m_elements[position].set(key(field), text);
}
