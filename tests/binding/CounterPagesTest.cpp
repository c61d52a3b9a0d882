#include "support/PageStand.h"
#include "support/Testing.h"

using Keys = PageStand::Keys;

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
    EXPECT_EQ(keys["Step2Value"], "1234");
    EXPECT_EQ(keys["Step3Value"], "0");
}

TEST(SliderPages, TheKnobSnapsToTheNearestStep)
{
    PageStand stand;
    stand.show(20, {{"Slider1Value", "2"}, {"Desc3", ""}, {"Slider4Value", "7"}});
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
