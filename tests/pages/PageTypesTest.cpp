#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/Testing.h"
#include "ui/widgets/Button.h"

#include <QQuickView>

namespace {

/// The shown page's buttons that are meant to be seen, each with the reason why a finger cannot
/// reach it.
QStringList unreachableButtons(PageStand& stand)
{
    const QQuickView& window = stand.app().window();
    View& page = *stand.root().PTY;
    QStringList unreachable;
    for (const Button* button : page.findChildren<Button*>()) {
        bool shown = true;
        for (const QObject* view = button; view != &page; view = view->parent())
            shown = shown && static_cast<const View*>(view)->isVisible();
        if (!shown)
            continue;
        try {
            viewLookup::touchPoint(window, *button);
        } catch (const Failure& failure) {
            unreachable << button->name() + ": " + failure.message();
        }
    }
    return unreachable;
}

} // namespace

// With QUARTELLO_SHOTS naming a folder, this also leaves there a picture of every page type, at the
// size of the design and at that of a landscape tablet.
TEST(PageTypes, EveryPageOfTheDemoIsDrawnWithoutAComplaint)
{
    const QString shots = qEnvironmentVariable("QUARTELLO_SHOTS");
    const QStringList sizes = shots.isEmpty() ? QStringList{"800 1232"}
                                              : QStringList{"800 1232", "1280 800"};
    for (const QString file : {"Seitentypen", "Langtexte"}) {
        PageStand stand;
        const ProtocolDocument& document = stand.openPageTypes(file + ".xml");
        for (const QString& size : sizes) {
            stand.run("resize " + size);
            for (int typ = 1; typ <= 144; ++typ) {
                SCOPED_TRACE(testing::Message() << file.toStdString() << ", type " << typ);
                stand.show(document.GetPage(QString("typ%1").arg(typ)));
                ASSERT_EQ(stand.root().protocol.PageTyp, typ);
                if (file == "Seitentypen") {
                    EXPECT_EQ(unreachableButtons(stand), QStringList());
                }
                if (!shots.isEmpty()) {
                    stand.run(QString("shot %1/%2-%3-%4.png")
                                  .arg(shots, file, QString(size).replace(' ', 'x'))
                                  .arg(typ, 3, 10, QChar('0')));
                }
            }
        }
    }
}
