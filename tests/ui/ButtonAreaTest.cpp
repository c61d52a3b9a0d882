#include "drive/Hand.h"
#include "drive/Tablet.h"
#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/Testing.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickView>

namespace {

constexpr const char* tint = "#e3f1f2";
constexpr const char* tintPressed = "#bfdfe2";

/// The item that draws the view at `path`.
QQuickItem& drawing(Tablet& tablet, const QString& path)
{
    const View& view = viewLookup::view(tablet.root(), path);
    const QQuickItem* item = viewLookup::drawing(tablet.app().window(), view);
    if (!item)
        throw Failure(path + " is not drawn");
    return const_cast<QQuickItem&>(*item);
}

/// What a screen reader learns of `item`.
QAccessibleInterface& described(QQuickItem& item)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&item);
    if (!face)
        throw Failure("an item is not described to screen readers");
    return *face;
}

/// As if a screen reader began to listen, until the end of the scope.
auto screenReaderListens()
{
    QAccessible::setActive(true);
    return qScopeGuard([] { QAccessible::setActive(false); });
}

/// Where a view is drawn, and the colour of one of its pixels on the screen.
struct Drawn {
    Tablet& tablet;
    QRectF rect;

    Drawn(Tablet& tablet, const QString& path)
        : tablet(tablet)
    {
        const QQuickItem& item = drawing(tablet, path);
        rect = item.mapRectToScene(item.boundingRect());
    }

    QString colourAt(QPointF point) const
    {
        return tablet.app().window().grabWindow().pixelColor(point.toPoint()).name();
    }
};

} // namespace

// The buttons and tap areas that a page repeats in every row draw themselves and take their touches
// themselves: they show the finger on them, and a finger that slides off lets go without a tap.
TEST(IconButton, ShowsThatItIsPressedAndLetsGoOfAFingerThatSlidesOff)
{
    Tablet tablet;
    tablet.run("register\ntap SearchTXT\ntype Meier");
    const Drawn button(tablet, "ButSearchClean");
    // On the plate, above the icon and clear of the rounded corners.
    const QPointF plate(button.rect.center().x(), button.rect.top() + 4);
    EXPECT_EQ(button.colourAt(plate), tint);

    Hand hand(tablet);
    hand.down(button.rect.center());
    EXPECT_EQ(button.colourAt(plate), tintPressed);
    hand.moveTo(button.rect.center() + QPointF(0, button.rect.height()));
    EXPECT_EQ(button.colourAt(plate), tint);
    hand.up();
    EXPECT_EQ(tablet.value("SearchTXT"), "Meier");

    hand.down(button.rect.center());
    hand.up();
    EXPECT_EQ(button.colourAt(plate), tint);
    EXPECT_EQ(tablet.value("SearchTXT"), "");

    // A button that gets larger shows its plate on all of it.
    QQuickItem& item = drawing(tablet, "ButSearchClean");
    item.setHeight(2 * item.height());
    tablet.settle();
    EXPECT_EQ(button.colourAt(plate + QPointF(0, button.rect.height())), tint);
}

TEST(LabelArea, IsTintedUnderTheFingerAndChoosesOnRelease)
{
    Tablet tablet;
    tablet.run("register");
    const Drawn area(tablet, "RBBut2");
    // Right of the caption's text.
    const QPointF margin(area.rect.right() - 4, area.rect.center().y());
    const QString ground = area.colourAt(margin);
    EXPECT_NE(ground, tint);

    Hand hand(tablet);
    hand.down(area.rect.center());
    EXPECT_EQ(area.colourAt(margin), tint);
    EXPECT_EQ(tablet.value("RB2"), "false");
    hand.up();
    EXPECT_EQ(area.colourAt(margin), ground);
    EXPECT_EQ(tablet.value("RB2"), "true");
}

// Buttons describe themselves to screen readers only while one listens, also when it begins to
// listen to a screen already shown: then they have a role, a name and a state, and a screen reader
// can press them.
TEST(ButtonArea, DescribesItselfToAListeningScreenReader)
{
    Tablet tablet;
    tablet.run("register");
    const auto listening = screenReaderListens();

    QAccessibleInterface& clean = described(drawing(tablet, "ButSearchClean"));
    EXPECT_EQ(clean.role(), QAccessible::Button);
    EXPECT_EQ(clean.text(QAccessible::Name), "Suche leeren");

    QAccessibleInterface& landlord = described(drawing(tablet, "RB2"));
    EXPECT_EQ(landlord.role(), QAccessible::RadioButton);
    EXPECT_EQ(landlord.text(QAccessible::Name), "Vermieter");
    EXPECT_FALSE(landlord.state().checked);
    QAccessibleActionInterface* actions = landlord.actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    tablet.settle();
    EXPECT_EQ(tablet.value("RB2"), "true");
    EXPECT_TRUE(landlord.state().checked);
}

// Texts and fields are told to screen readers too, texts without the soft hyphens that the screen
// breaks them at.
TEST(Spoken, TellsAListeningScreenReaderTextsWithoutTheirHyphensAndWhatFieldsAreFor)
{
    PageStand stand;
    const QString word = "Wohnungseingangstürschließanlage";
    stand.show(20, {{"Desc1", word}});
    const auto listening = screenReaderListens();
    QQuickItem& description = drawing(stand, "PTY.Z1.Desc");
    EXPECT_TRUE(description.property("text").toString().contains(QChar(0x00AD)));
    EXPECT_EQ(described(description).role(), QAccessible::StaticText);
    EXPECT_EQ(described(description).text(QAccessible::Name), word);

    stand.show(106, {{"Desc1", word}});
    const auto fields = drawing(stand, "PTY.Z1.DescTXT").findChildren<QQuickItem*>();
    const auto input = std::ranges::find_if(
        fields, [](const QQuickItem* child) { return child->inherits("QQuickTextInput"); });
    ASSERT_NE(input, fields.end());
    EXPECT_EQ(described(**input).role(), QAccessible::EditableText);
    EXPECT_EQ(described(**input).text(QAccessible::Name), "Position");
}
