/*
 * Works steppers and sliders with timed holds, typed digits and drags, and reads the outcome from
 * the views, from the written keys or from the pixels of a screenshot. Positions in the scripts
 * are window coordinates, so they depend on the layout of the page shown.
 */
#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/Testing.h"

#include <QQuickItem>
#include <QQuickView>

using Keys = PageStand::Keys;

// A hold of 499 counts once and nothing follows after the finger lifts, while 1100 counts six
// times. Counting down stops at 0. One hold ends after 1001 steps however long it lasts, and a new
// hold adds another 1001, giving 2002.
TEST(CounterPages, AHeldButtonRepeatsAndComesToRestInEachHold)
{
    PageStand stand;
    stand.show(63, {});
    stand.run(R"(
        hold PTY.Z1.Stepper.ButStepUp 499
        wait 1000
        expect PTY.Z1.Stepper.Val 1
        hold PTY.Z2.Stepper.ButStepUp 1100
        expect PTY.Z2.Stepper.Val 6
        hold PTY.Z2.Stepper.ButStepDown 2000
        expect PTY.Z2.Stepper.Val 0
        hold PTY.Z3.Stepper.ButStepUp 200000
        expect PTY.Z3.Stepper.Val 1001
        hold PTY.Z3.Stepper.ButStepUp 200000
        expect PTY.Z3.Stepper.Val 2002
    )");
}

TEST(CounterPages, ACountTakesThreeTypedDigits)
{
    PageStand stand;
    stand.show(
        22, {{"TXT1", "(Bemerkung)"}, {"Step2Value", "12345"}, {"Desc3", ""}, {"Step3Value", "4"}});
    // The field starts with 0, so the typed 0 and 7 make 007, and 8 and 9 no longer fit. Letters
    // and the dash are refused. The next step up reads 007 as 7 and shows 8.
    stand.run(R"(
        tap PTY.Z1.Stepper.TXT
        type x0-789
        expect PTY.Z1.Stepper.TXT 007
        tap PTY.Z1.Stepper.ButStepUp
        expect PTY.Z1.Stepper.TXT 8
        tap PTY.Z2.Stepper.TXT
        type x
        key Backspace
        tap PTY.Z1.TXT
    )");
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["TXT1"], "");
    // A stored count longer than three digits is not cut: x is refused and Backspace takes one
    // digit off 12345. Row 3 is hidden by its empty text and loses its 4.
    EXPECT_EQ(keys["Step2Value"], "1234");
    EXPECT_EQ(keys["Step3Value"], "0");
}

TEST(SliderPages, TheKnobSnapsToTheNearestStep)
{
    PageStand stand;
    stand.show(20, {{"Slider1Value", "2"}, {"Desc3", ""}, {"Slider4Value", "7"}});
    // An absent value starts at step 1, a hidden row is written as 0, and 7 is pulled back to the
    // last step, 5.
    const Keys keys = stand.readBack();
    EXPECT_EQ(keys["Slider2Value"], "1");
    EXPECT_EQ(keys["Slider3Value"], "0");
    EXPECT_EQ(keys["Slider4Value"], "5");

    // The steps are at 312, 412 and so on. The finger may leave the row.
    stand.run(R"(
        drag 412,250 461,250
        expect PTY.Z1.SliderValue 2
        drag 412,250 362,250
        expect PTY.Z1.SliderValue 2
        drag 412,250 462,250
        expect PTY.Z1.SliderValue 3
        drag 512,250 600,500 795,900
        expect PTY.Z1.SliderValue 5
        drag 712,250 5,250
        expect PTY.Z1.S.TXT 1
    )");
}

TEST(SliderPages, TheScaleShowsADotAtEachStepOnItsTrack)
{
    PageStand stand;
    stand.show(20, {{"Slider1Value", "1"}});
    const QQuickItem* knob =
        viewLookup::drawing(stand.app().window(), viewLookup::view(stand.root(), "PTY.Z1.S"));
    ASSERT_TRUE(knob);
    // Samples the row of pixels through the middle of the knob. Scene coordinates are used as
    // pixel positions, which needs a device pixel ratio of 1.
    const int middle = qRound(knob->mapRectToScene(knob->boundingRect()).center().y());
    const QImage shot = stand.app().window().grabWindow();
    const auto colourAt = [&](int x) { return shot.pixelColor(x, middle).name(); };
    // The knob stands on the first step, at 312.
    for (const int step : {412, 512, 612, 712})
        EXPECT_EQ(colourAt(step), "#7b8794") << step;
    for (const int between : {462, 562, 662})
        EXPECT_EQ(colourAt(between), "#d5dbe1") << between;
    // The last step is at 712, so the track's colour must have ended by 740.
    EXPECT_NE(colourAt(740), "#d5dbe1");
}
