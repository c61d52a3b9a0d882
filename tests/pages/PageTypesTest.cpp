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

// With QUARTELLO_SHOTS naming a folder, this also leaves a picture of every page type there.
TEST(PageTypes, EveryPageOfTheDemoIsDrawnWithoutAComplaint)
{
    const QString shots = qEnvironmentVariable("QUARTELLO_SHOTS");
    for (const QString file : {"Seitentypen", "Langtexte"}) {
        PageStand stand;
        const ProtocolDocument& document = stand.openPageTypes(file + ".xml");
        for (int typ = 1; typ <= 144; ++typ) {
            SCOPED_TRACE(testing::Message() << file.toStdString() << ", type " << typ);
            stand.show(document.GetPage(QString("typ%1").arg(typ)));
            ASSERT_EQ(stand.root().protocol.PageTyp, typ);
            if (file == "Seitentypen") {
                EXPECT_EQ(unreachableButtons(stand), QStringList());
            }
            if (!shots.isEmpty())
                stand.run(
                    QString("shot %1/%2-%3.png").arg(shots, file).arg(typ, 3, 10, QChar('0')));
        }
    }
}
