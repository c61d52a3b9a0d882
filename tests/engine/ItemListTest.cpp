/*
 * Checks how an item list combines a template's values with those remembered in a store, and what
 * it writes back into the document. The tests build small documents, change a list, then open
 * further lists on the same folder to see what was kept. Plain lists remember counts, extended
 * ones attributes.
 */
#include "engine/items/ItemList.h"
#include "support/Documents.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace {

// arg() with three texts fills the places in one pass, so a percent sign inside an item is not
// taken for a place.
ProtocolDocument listing(const QString& block, const QString& header, const QStringList& items)
{
    QString xml;
    for (const QString& item : items)
        xml += "<ITEM>" + documents::keys(item) + "</ITEM>";
    return documents::make(
        "", {}, QString("<%1>%2<ITEMS>%3</ITEMS></%1>").arg(block, documents::keys(header), xml));
}

// An empty count still takes its place: "1", "" and "9" give "1  9" with two spaces.
QString counts(const ItemList& list)
{
    QStringList texts;
    for (const Item& item : list.items())
        texts += item.LDBV;
    return texts.join(' ');
}

} // namespace

TEST(ItemList, CountsAreRememberedByNumberForEachTemplateAndAccount)
{
    const QTemporaryDir folder;
    ManualClock clock;
    const auto plain = ItemList::Kind::Plain;
    {
        // The inner block ends the life of these stores, so the ones below must find the counts in
        // the folder.
        Stores stores(folder.path(), clock);
        const auto document = listing("LocalDatabase", "ItemNr=Nummer",
                                      {"LDBT=Tür & LDBD=1 & LDBV=1", "LDBT=Tor & LDBD=2",
                                       "LDBT=Tor & LDBD=2 & LDBV=9", "LDBT=", "LDBT=Cut"});
        ItemList list(plain, document, stores, "a.xml", "");
        // Five items give three counts, because the list ends at the first item without a text and
        // "Cut" comes after it.
        EXPECT_EQ(counts(list), "1  9");
        // Two items bear the number 2 and the first one's index is returned. Numbers are compared
        // as text, so "02" finds none.
        EXPECT_EQ(list.find("2"), 1);
        EXPECT_EQ(list.find("02"), std::nullopt);
        EXPECT_FALSE(document.serialise().contains("<LDBV>3<"));
        list.setCount(1, 3);
        EXPECT_TRUE(document.serialise().contains("<LDBV>3<"));
        EXPECT_EQ(stores.open(PlainName("a.xml_")).text("ItemNr"), "Nummer");
    }

    Stores stores(folder.path(), clock);
    const auto without = listing("LocalDatabase", "", {"LDBT=Neu & LDBD=7 & LDBV=5"});
    EXPECT_EQ(counts(ItemList(plain, without, stores, "a.xml", "")), "5");
    const auto next =
        listing("LocalDatabase", "", {"LDBT=A & LDBD=2 & LDBV=0", "LDBT=B & LDBD=2 & LDBV=0"});
    // The 3 remembered for number 2 replaces the template's 0 in both items, even though the
    // template in between had no such number.
    EXPECT_EQ(counts(ItemList(plain, next, stores, "a.xml", "")), "3 3");
    EXPECT_FALSE(next.serialise().contains("<LDBV>3<"));
    EXPECT_EQ(counts(ItemList(plain, next, stores, "a.xml", "1")), "0 0");

    // This is no plain file name, so nothing is remembered: the counts start at 0, and the change
    // stays with one item.
    ItemList storeless(plain, next, stores, "../a.xml", "");
    storeless.setCount(0, 4);
    EXPECT_EQ(counts(storeless), "4 0");
}

TEST(ItemList, AttributesFollowTheirSwitches)
{
    const QTemporaryDir folder;
    ManualClock clock;
    Stores stores(folder.path(), clock);
    const auto open = [&](const ProtocolDocument& document) {
        return ItemList(ItemList::Kind::Extended, document, stores, "a.xml", "");
    };
    const auto withSwitches = [](const QString& switches, const QString& number = "1") {
        return listing("LocalDatabaseEXT", switches,
                       {"LDBET=Tür & LDBEA1=a & LDBEA2=b & LDBEA3=c & LDBED=" + number});
    };

    const auto first = withSwitches("LDBEA1OW=1 & LDBEA2OW=true & LDBEA3OW=TRUE");
    ItemList list = open(first);
    // setAttribute counts from 1, while the array LDBEA counts from 0.
    for (int n = 1; n <= 3; ++n)
        list.setAttribute(0, n, "new");
    // Three attributes were set but two reach the document, so not every spelling of a switch
    // counts.
    EXPECT_EQ(first.serialise().count(">new<"), 2);

    const auto second = withSwitches("LDBEA2OW=TRUE");
    EXPECT_EQ(open(second).items()[0].LDBEA, (std::array<QString, 5>{"a", "new", "c"}));

    // The extended store forgets an item as soon as a template comes without it.
    open(withSwitches("", "2"));
    // Opening the list with number 2 was enough to drop number 1, so the template's own "b" is
    // back.
    EXPECT_EQ(open(second).items()[0].LDBEA[1], "b");
}
