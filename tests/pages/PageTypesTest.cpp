#include "support/PageStand.h"
#include "support/Testing.h"

// With QUARTELLO_SHOTS naming a folder, this also leaves a picture of every page type there.
TEST(PageTypes, EveryPageOfTheDemoIsDrawnWithoutAComplaint)
{
    const QString shots = qEnvironmentVariable("QUARTELLO_SHOTS");
    PageStand stand;
    const ProtocolDocument& document = stand.openPageTypes();
    for (int typ = 1; typ <= 144; ++typ) {
        SCOPED_TRACE(testing::Message() << "type " << typ);
        stand.show(document.GetPage(QString("typ%1").arg(typ)));
        ASSERT_EQ(stand.root().protocol.PageTyp, typ);
        if (!shots.isEmpty())
            stand.run(QString("shot %1/%2.png").arg(shots).arg(typ, 3, 10, QChar('0')));
    }
}
