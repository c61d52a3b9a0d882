#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/Testing.h"

#include <QQuickItem>
#include <QQuickView>

namespace {

/// Whether the two columns or rows of pixels about `line` hold a dark one, across the middle of the
/// field's side.
bool drawsSide(const QImage& shot, QPointF from, QPointF direction)
{
    for (int step = -1; step <= 0; ++step) {
        const QPoint pixel = (from + step * direction).toPoint();
        if (qGray(shot.pixel(pixel)) < 200)
            return true;
    }
    return false;
}

} // namespace

// Where the design is shown smaller than the screen's pixels, a frame of one design pixel fell
// between them, and fields lost sides of their frames.
TEST(FieldFrame, KeepsAllFourSidesInEveryWindow)
{
    PageStand stand;
    stand.show(106, {{"Desc1", "Schlüssel"}, {"Betrag1", "24.50"}, {"Step1Value", "2"}});
    for (const QSize size :
         {QSize(800, 1232), QSize(1280, 800), QSize(1024, 768), QSize(600, 1000)}) {
        stand.run(QString("resize %1 %2").arg(size.width()).arg(size.height()));
        const QImage shot = stand.app().window().grabWindow();
        for (const char* path : {"PTY.Z1.DescTXT", "PTY.Z1.BetragTXT", "PTY.Z1.Stepper.TXT"}) {
            const QQuickItem* item =
                viewLookup::drawing(stand.app().window(), viewLookup::view(stand.root(), path));
            ASSERT_TRUE(item) << path;
            const QRectF frame = item->mapRectToScene(item->boundingRect());
            const QPointF middle = frame.center();
            EXPECT_TRUE(drawsSide(shot, {frame.left() + 1, middle.y()}, {1, 0}))
                << path << " at " << size.width();
            EXPECT_TRUE(drawsSide(shot, {frame.right(), middle.y()}, {1, 0}))
                << path << " at " << size.width();
            EXPECT_TRUE(drawsSide(shot, {middle.x(), frame.top() + 1}, {0, 1}))
                << path << " at " << size.width();
            EXPECT_TRUE(drawsSide(shot, {middle.x(), frame.bottom()}, {0, 1}))
                << path << " at " << size.width();
        }
    }
}
