#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/Testing.h"
#include "ui/widgets/Button.h"

#include <QQuickItem>
#include <QQuickView>

namespace {

/// The interactive flickables in the window, which a finger would scroll.
QList<QQuickItem*> scrollAreas(QQuickItem* item)
{
    QList<QQuickItem*> areas;
    if (item->isVisible() && item->inherits("QQuickFlickable")
        && item->property("interactive").toBool())
        areas += item;
    for (QQuickItem* child : item->childItems())
        areas += scrollAreas(child);
    return areas;
}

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
    const QList<QQuickItem*> areas = scrollAreas(window.rootObject());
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
