#include "drive/Hand.h"
#include "drive/Tablet.h"
#include "drive/ViewLookup.h"
#include "support/Testing.h"

#include <QQuickItem>
#include <QQuickView>

// An icon button draws itself and takes its touches itself: it shows the finger on it, and a finger
// that slides off lets go of it without a tap.
TEST(IconButton, ShowsThatItIsPressedAndLetsGoOfAFingerThatSlidesOff)
{
    Tablet tablet;
    tablet.run("register\ntap SearchTXT\ntype Meier");
    const View& clean = viewLookup::view(tablet.root(), "ButSearchClean");
    const QQuickItem* item = viewLookup::drawing(tablet.app().window(), clean);
    ASSERT_TRUE(item);
    const QRectF plate = item->mapRectToScene(item->boundingRect());
    // On the plate, above the icon and clear of the rounded corners.
    const QPoint sample = QPointF(plate.center().x(), plate.top() + 4).toPoint();
    const auto plateColour = [&] {
        return tablet.app().window().grabWindow().pixelColor(sample).name();
    };
    const QString tint = "#e3f1f2";
    const QString tintPressed = "#bfdfe2";
    EXPECT_EQ(plateColour(), tint);

    Hand hand(tablet);
    hand.down(plate.center());
    EXPECT_EQ(plateColour(), tintPressed);
    hand.moveTo(plate.center() + QPointF(0, plate.height()));
    EXPECT_EQ(plateColour(), tint);
    hand.up();
    EXPECT_EQ(tablet.value("SearchTXT"), "Meier");

    hand.down(plate.center());
    hand.up();
    EXPECT_EQ(plateColour(), tint);
    EXPECT_EQ(tablet.value("SearchTXT"), "");
}
