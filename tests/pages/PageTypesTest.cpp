#include "drive/Hand.h"
#include "drive/ViewLookup.h"
#include "pages/grid/GridPage.h"
#include "pages/grid/GridRow.h"
#include "support/PageStand.h"
#include "support/Testing.h"
#include "ui/widgets/Button.h"

#include <QQuickItem>
#include <QQuickView>

namespace {

/// The shown page's buttons that are meant to be seen, each with the reason why a finger cannot
/// reach it, however far the page is scrolled.
QStringList unreachableButtons(PageStand& stand)
{
    const QQuickView& window = stand.app().window();
    View& page = *stand.root().PTY;
    QList<const Button*> buttons;
    for (const Button* button : page.findChildren<Button*>()) {
        bool shown = true;
        for (const QObject* view = button; view != &page; view = view->parent())
            shown = shown && static_cast<const View*>(view)->isVisible();
        if (shown)
            buttons += button;
    }
    QMap<const Button*, QString> unreachable;
    const QList<QQuickItem*> areas = PageStand::scrollAreas(window.rootObject());
    // First all rows, so that the steps below go over the whole page.
    for (QQuickItem* area : areas)
        stand.scrollToEnd(*area);
    for (qreal step = 0; step <= 1; step += 0.25) {
        for (QQuickItem* area : areas) {
            const qreal end = area->property("contentHeight").toReal() - area->height();
            area->setProperty("contentY", step * end);
        }
        stand.settle();
        for (const Button* button : QList(buttons)) {
            try {
                viewLookup::touchPoint(window, *button);
                unreachable.remove(button);
                buttons.removeOne(button);
            } catch (const Failure& failure) {
                unreachable[button] = button->name() + ": " + failure.message();
            }
        }
        if (areas.isEmpty())
            break;
    }
    for (QQuickItem* area : areas)
        area->setProperty("contentY", 0);
    stand.settle();
    return unreachable.values();
}

} // namespace

// With QUARTELLO_SHOTS naming a folder, this also leaves there a picture of every page type, at the
// size of the design and at that of a landscape tablet.
TEST(PageTypes, EveryPageOfTheDemoIsDrawnWithoutAComplaint)
{
    const QString shots = qEnvironmentVariable("QUARTELLO_SHOTS");
    const QStringList sizes =
        shots.isEmpty() ? QStringList{"800 1232"} : QStringList{"800 1232", "1280 800"};
    for (const QString file : {"Seitentypen", "Langtexte"}) {
        PageStand stand;
        const ProtocolDocument& document = stand.openPageTypes(file + ".xml");
        for (const QString& size : sizes) {
            stand.run("resize " + size);
            for (int typ = 1; typ <= 144; ++typ) {
                SCOPED_TRACE(testing::Message() << file.toStdString() << ", type " << typ);
                stand.show(document.GetPage(QString("typ%1").arg(typ)));
                ASSERT_EQ(stand.root().protocol.PageTyp, typ);
                EXPECT_EQ(unreachableButtons(stand), QStringList());
                if (!shots.isEmpty()) {
                    stand.run(QString("shot %1/%2-%3-%4.png")
                                  .arg(shots, file, QString(size).replace(' ', 'x'))
                                  .arg(typ, 3, 10, QChar('0')));
                }
            }
        }
    }
}

// A long grid appears with the rows that the screen shows, and makes each further row as a finger
// scrolls to it, also where the window shows the design smaller. What the rows below hold is the
// page's all the same, made or not.
TEST(PageTypes, ALongGridMakesItsRowsAsTheyComeIntoSight)
{
    PageStand stand;
    const ProtocolDocument& document = stand.openPageTypes("Langtexte.xml");
    for (const char* size : {"800 1232", "1280 800"}) {
        SCOPED_TRACE(size);
        stand.run(QString("resize ") + size);
        stand.show(document.GetPage("typ48"));
        const QQuickView& window = stand.app().window();
        const auto* grid = qobject_cast<const GridPage*>(stand.root().PTY.data());
        ASSERT_TRUE(grid);
        const qsizetype rows = grid->rows.size();
        const auto madeRows = [&] {
            QList<QQuickItem*> made;
            for (QQuickItem* item : window.rootObject()->findChildren<QQuickItem*>()) {
                if (item->isVisible()
                    && qobject_cast<GridRow*>(item->property("view").value<QObject*>()))
                    made += item;
            }
            return made;
        };
        const QList<QQuickItem*> areas = PageStand::scrollAreas(window.rootObject());
        ASSERT_EQ(areas.size(), 1);
        const QRectF sight = areas.first()->mapRectToScene(areas.first()->boundingRect());

        const QList<QQuickItem*> atFirst = madeRows();
        EXPECT_GE(atFirst.size(), 2);
        EXPECT_LT(atFirst.size(), rows);
        // Nothing in sight is missing: the made rows reach below the area's end.
        qreal lowest = 0;
        for (const QQuickItem* row : atFirst)
            lowest = std::max(lowest, row->mapToScene({0, row->height()}).y());
        EXPECT_GE(lowest, sight.bottom());
        EXPECT_EQ(stand.readBack().value(QString("TXT%1Value").arg(rows)),
                  grid->rows.last()->TXT->text());

        // A finger pushes the page up until the last row's field is within its reach.
        const auto lastFieldInReach = [&] {
            try {
                viewLookup::touchPoint(window, *grid->rows.last()->TXT);
                return true;
            } catch (const Failure&) {
                return false;
            }
        };
        Hand hand(stand);
        const QPointF from(sight.center().x(), sight.top() + 0.8 * sight.height());
        const QPointF to(from.x(), sight.top() + 0.2 * sight.height());
        for (int stroke = 0; stroke < 3 * rows && !lastFieldInReach(); ++stroke) {
            hand.down(from);
            for (int step = 1; step <= 10; ++step)
                hand.moveTo(from + (to - from) * step / 10);
            hand.up();
            stand.pass(1s);
        }
        EXPECT_TRUE(lastFieldInReach());
        EXPECT_EQ(madeRows().size(), rows);
    }
}
