/*
 * Drives the pages that show items from a LocalDatabase or LocalDatabaseEXT block, using scripted
 * scans, taps and waits, and checks the counts and attributes that end up in the protocol.
 * ItemPages is itself a PageStand, so a test calls show with a page type, its keys and a block,
 * then run with a script, and reads the XML back through stored. One test needs questions about
 * leaving the page and therefore runs a whole template in a ProtocolStand.
 */
#include "support/PageStand.h"
#include "support/ProtocolStand.h"
#include "support/Testing.h"

#include <QQuickItem>

namespace {

// The number 12 is the beginning of 123, so one Backspace leads from the second item to the first.
// Stuhl starts with an empty count and Tisch with 5.
const QString plainList = R"(<LocalDatabase>
    <ItemTitel>Möbel</ItemTitel><ItemNr>Nummer</ItemNr><ItemValue>Stück</ItemValue><ITEMS>
    <ITEM><LDBT>Stuhl</LDBT><LDBD>12</LDBD><LDBV/></ITEM>
    <ITEM><LDBT>Tisch</LDBT><LDBD>123</LDBD><LDBV>5</LDBV></ITEM></ITEMS></LocalDatabase>)";

// Walks the tree of items depth first and collects their text properties. An invisible item ends
// the walk for its whole subtree, and an item without such a property adds an empty string.
QStringList shownTexts(const QQuickItem* item)
{
    QStringList texts;
    if (item->isVisible()) {
        // Soft hyphens show only where a line breaks.
        texts += item->property("text").toString().remove(QChar::SoftHyphen);
        for (const QQuickItem* child : item->childItems())
            texts += shownTexts(child);
    }
    return texts;
}

class ItemPages : public testing::Test, public PageStand
{
protected:
    /// What the document holds of that item.
    QString stored(const char* block, int position, const QString& key)
    {
        // The position counts from zero and has to lie within the list.
        return root().protocol.ProtokollXML.block(block).child("ITEMS").children()[position].text(
            key);
    }
};

} // namespace

TEST_F(ItemPages, EachModeCountsTheItemThatIsOnScreen)
{
    show(113, {}, plainList);
    // The letter and the dash are dropped, so 123 is left, and Backspace makes it 12. Each Enter
    // then counts once, which gives 2. After RB3 is tapped, Enter only looks the item up: Tisch
    // stays at 5 until the stepper makes it 6.
    run(R"(
        expect PTY.DescArtikel Möbel\n\n\n\nNummer
        tap PTY.Stepper.ButStepUp
        type 1x2-3
        expect PTY.IDNR 123
        key Backspace
        key Enter
        key Enter
        expect PTY.LT Stuhl
        expect PTY.Stepper.Val 2
        key Backspace
        key Enter
        expect dialog AlertToast
        tap PTY.Z1.RB3
        type 123
        key Enter
        expect PTY.Stepper.Val 5
        tap PTY.Stepper.ButStepUp
    )");
    EXPECT_EQ(stored("LocalDatabase", 0, "LDBV"), "2");
    EXPECT_EQ(stored("LocalDatabase", 1, "LDBV"), "6");

    // The next protocol finds the counts in the store.
    show(113, {{"RBValue", "2"}}, plainList);
    // With RBValue 2 each Enter takes one away: 2 becomes 1, then 0, and the third Enter leaves it
    // at 0.
    run("type 12\nkey Enter\nexpect PTY.Stepper.Val 1\nkey Enter\nkey Enter");
    EXPECT_EQ(stored("LocalDatabase", 0, "LDBV"), "0");
}

TEST_F(ItemPages, ACaptionMayHoldALineEndOfItsOwn)
{
    show(113, {},
         "<LocalDatabase><ItemTitel>Möbel und\nHausrat</ItemTitel><ItemNr>Nummer</ItemNr>"
         "<ITEMS><ITEM><LDBT>Stuhl</LDBT></ITEM></ITEMS></LocalDatabase>");
    // Were the captions one text cut at its line ends, the break inside the first would push
    // Nummer from index 3 to 4.
    const QStringList captions = root().PTY->property("captions").toStringList();
    EXPECT_EQ(captions.value(0), "Möbel und\nHausrat");
    EXPECT_EQ(captions.value(3), "Nummer");
}

TEST_F(ItemPages, ABurstOfScansLosesNoKeyEvenAcrossUnknownNumbers)
{
    show(113, {}, plainList);
    // Nothing settles in between, and no key waits for the release of the one before.
    QWindow& window = app().window();
    for (const QChar key : QString("12\r999\r123\r").repeated(20)) {
        // Qt's codes for the digit keys equal the character codes, so only the line end needs a
        // mapping.
        QKeyEvent press(QEvent::KeyPress, key == '\r' ? Qt::Key_Enter : int(key.unicode()), {},
                        key);
        QCoreApplication::sendEvent(&window, &press);
    }
    // Twenty rounds bring Stuhl from nothing to 20 and Tisch from 5 to 25, while 999 counts
    // nowhere. Both are read before settle, so the counts must not depend on any waiting.
    EXPECT_EQ(stored("LocalDatabase", 0, "LDBV"), "20");
    EXPECT_EQ(stored("LocalDatabase", 1, "LDBV"), "25");
    settle();
}

TEST_F(ItemPages, AttributesAreSavedAndTheNumberFieldTakesTheKeyboardBack)
{
    show(openPageTypes().GetPage("typ114"));
    // Typing starts the three seconds afresh: Delle comes 2000 ms after the tap, and the number
    // field is still without the keyboard 2999 ms later. An open pick list holds the return back
    // for longer.
    run(R"(
        expect PTY.DescArtikel2 Zustand\nBaujahr\nBemerkung
        expect PTY.LA3.readOnly true
        expect PTY.LAO3.visible false
        tap PTY.SaveBut
        type 2042
        key Enter
        expect PTY.LA3 2019
        tap PTY.LA5
        wait 2000
        type Delle
        wait 2999
        expect PTY.IDNR.focused false
        wait 1
        expect PTY.IDNR.focused true
        tap PTY.AUSWAHL1
        wait 5000
        expect PTY.IDNR.focused false
        tap AlertSystem.D.2
        tap PTY.SaveBut
        type 7
        expect PTY.IDNR 7
    )");
    EXPECT_EQ(stored("LocalDatabaseEXT", 0, "LDBEA1"), "gebraucht");
    EXPECT_EQ(stored("LocalDatabaseEXT", 1, "LDBEA1"), "defekt");
    EXPECT_EQ(stored("LocalDatabaseEXT", 1, "LDBEA5"), "Delle");

    // The page gets an option and the block a caption, but there are no ITEMS. An expect line with
    // nothing after the path asks for an empty value.
    show(114, {{"AUSWAHL1", "neu"}},
         "<LocalDatabaseEXT><ItemValue>Stück</ItemValue><LDBEA1OW>1</LDBEA1OW></LocalDatabaseEXT>");
    run("expect PTY.DescStepper\nexpect PTY.SaveBut.visible false\nexpect PTY.AUSWAHL1.visible "
        "false");
}

TEST(ItemPagesInARun, ScansCountAgainAsSoonAsAQuestionIsDeclined)
{
    ProtocolStand stand;
    stand.start(
        documents::templateText({documents::page("Typ=113 & Show=true & But2B=SAVE")}, plainList));
    // Each round scans twice, once with the question open and once after it is declined. Only the
    // second scan counts, so two rounds make 2.
    for (const QString question : {"menu SAVE", "key Back"})
        stand.run(question + "\ntype 12\nkey Enter\ntap AlertSystem.ButNein\ntype 12\nkey Enter");
    EXPECT_EQ(stand.value("PTY.Stepper.Val"), "2");
}

TEST_F(ItemPages, TheListBuildsOnlyTheRowsInSight)
{
    QString items;
    for (int n = 1; n <= 200; ++n)
        items += QString("<ITEM><LDBET>Gerät %1</LDBET><LDBEA4>Ton %1</LDBEA4></ITEM>").arg(n);
    show(116, {},
         "<LocalDatabaseEXT><ItemA4>Farbe</ItemA4><ITEMS>" + items + "</ITEMS></LocalDatabaseEXT>");
    const auto texts = [this] { return shownTexts(app().window().rootObject()); };
    // QStringList::contains compares whole strings, so "Gerät 1" is not found in "Gerät 10".
    EXPECT_TRUE(texts().contains("Gerät 1"));
    EXPECT_FALSE(texts().contains("Gerät 12"));

    run("drag 400,1050 400,700 400,300\nwait 5000");
    // Whole division gives the rows that have scrolled past, and items are numbered from 1: a
    // position of 2532 gives 12, so row 13 is on top.
    const int top = int(value("PTY.SlidePane.position").toDouble()) / 211 + 1;
    EXPECT_GT(top, 12);
    EXPECT_TRUE(texts().contains(QString("Farbe: Ton %1").arg(top)));
    // Here filter matches parts of strings and so counts the built rows, which shows that rows
    // left behind do not pile up.
    EXPECT_LT(texts().filter("Gerät ").size(), 20);
}
