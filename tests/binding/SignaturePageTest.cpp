/*
 * Checks the signing page by drawing strokes, reading the Signature text back and looking at
 * pixels of the grabbed window, and checks what showing the page does to its date and to the tick
 * rate.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

TEST(SignaturePage, TheFirstStrokeOfAVisitReplacesTheStoredSignature)
{
    PageStand stand;
    stand.show(14, {{"Signature", "S;100;600,M;300;600"}});
    // Ink is told from the background by having clearly more blue than red.
    const auto isInked = [&](int x, int y) {
        const QColor pixel = stand.app().window().grabWindow().pixelColor(x, y);
        return pixel.blue() > pixel.red() + 50;
    };
    EXPECT_TRUE(isInked(200, 600));

    // The third point lies beside the signing area.
    stand.run("drag 100,300 200,300 790,300 200,400\ndrag 500,500");
    // The point beside the area is left out without ending the stroke, so the line runs straight
    // from (200, 300) to (200, 400) and passes (200, 350). A touch without movement is stored as a
    // lone S.
    EXPECT_EQ(stand.readBack()["Signature"], "S;100;300,M;200;300,M;200;400,S;500;500");
    EXPECT_TRUE(isInked(200, 350));
    EXPECT_FALSE(isInked(200, 600));

    stand.run("tap PTY.ButDelete");
    EXPECT_EQ(stand.readBack()["Signature"], "");
    EXPECT_FALSE(isInked(200, 350));
}

TEST(SignaturePage, ShowingItFixesTheDateAndQuickensTheTicks)
{
    PageStand stand;
    stand.run("date 05.03.2027 10:00:00");
    stand.show(14, {{"Sub", "am {DatumUpdate}, {DatumUpdate}"}});
    // Only the first placeholder is replaced, and the second stays as text.
    EXPECT_EQ(stand.root().protocol.PS.text("Sub"), "am 05.03.2027, {DatumUpdate}");
    EXPECT_EQ(stand.root().steps.tickRate(), 120);
    stand.show(0, {});
    EXPECT_EQ(stand.root().steps.tickRate(), 95);
}
