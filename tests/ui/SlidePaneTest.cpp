/*
 * Feeds touches to a pane of rows and moves the tablet's clock by hand, so that glides run without
 * real waiting. The tests check the scroll position, the rows reported as clicked, and whether the
 * clock still has anything due, which shows whether a glide has ended.
 */
#include "ui/widgets/SlidePane.h"
#include "drive/Tablet.h"
#include "support/Testing.h"

namespace {

struct SlidePaneTest : testing::Test {
    SlidePaneTest()
    {
        tablet.launchIdle();
        pane = new SlidePane(&tablet.root(), "pane", 55);
        pane->setRowCount(100);
        pane->setHeight(500);
        QObject::connect(pane, &SlidePane::Clicked, [this](int row) { clicks.append(row); });
    }

    /// Through `points`, 50 ms apart.
    void touch(const QList<double>& points, Duration rest = {})
    {
        pane->touchBegin(points.first());
        for (const double y : points.sliced(1)) {
            tablet.clock.advance(50ms);
            pane->touchMove(y);
        }
        tablet.clock.advance(rest);
        pane->touchEnd(points.last());
    }

    Tablet tablet;
    SlidePane* pane = nullptr;
    QList<int> clicks;
};

} // namespace

TEST_F(SlidePaneTest, OnlyATouchThatEndsWhereItBeganIsATap)
{
    touch({56});
    touch({100, 106}, 71ms);
    touch({300, 200}, 71ms);
    tablet.clock.advance(1s);
    EXPECT_EQ(pane->position(), 100);
    touch({100, 140, 105});

    pane->touchBegin(10);
    pane->touchLeave();
    pane->touchEnd(10);
    // Rows count from 1: 56 / 55 falls in row 2, and 105 at a scroll near 100 in row 4. Ending 5
    // away still taps despite the detour to 140; ending 6 away does not.
    EXPECT_EQ(clicks, (QList{2, 4}));
}

TEST_F(SlidePaneTest, AFlickGlidesBrakesAndStopsAtTheEnd)
{
    touch({400, 300, 200});
    tablet.clock.advance(51 * 25ms);
    EXPECT_NEAR(pane->position(), 200 + 903, 1);
    EXPECT_FALSE(tablet.clock.nextDue());

    pane->scrollTo(300);
    // The drag itself goes from 300 to 100, and the glide covers the rest and must stop at 0.
    touch({200, 300, 400});
    tablet.clock.advance(3 * 25ms);
    EXPECT_EQ(pane->position(), 0);
    EXPECT_FALSE(tablet.clock.nextDue());
}

TEST_F(SlidePaneTest, ATapStopsAFastGlideAndChoosesARowOfASlowOne)
{
    touch({400, 300, 200});
    tablet.clock.advance(100ms);
    touch({10});
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_FALSE(tablet.clock.nextDue());

    touch({400, 300, 200});
    // The glide takes up to 51 steps, so after 45 it is slow enough for a tap to choose a row.
    tablet.clock.advance(45 * 25ms);
    touch({10});
    EXPECT_EQ(clicks.size(), 1);
}
