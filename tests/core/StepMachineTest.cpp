/*
 * Drives a StepMachine of four labelled steps on a clock moved by hand and reads the order of
 * execution from one string. The fixture's start runs the first step before it returns; after
 * that, ticks come only as a test advances the clock. Each test gives some steps an action that
 * fails, holds, jumps or stops.
 */
#include "core/steps/StepMachine.h"
#include "platform/Failure.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

struct Machine : testing::Test {
    // Each step notes that it ran, and then does what the test has given it.
    void start(const QMap<QString, std::function<void()>>& actions)
    {
        std::vector<StepMachine::Step> steps;
        for (const QString label : {"A", "B", "C", "D"}) {
            steps.push_back({label, [this, label, action = actions[label]] {
                                 visited += label;
                                 // A label missing from the map yields an empty function, so that
                                 // step only notes its name.
                                 if (action)
                                     action();
                             }});
        }
        machine.start(steps);
        machine.takeJumps();
    }

    ManualClock clock;
    StepMachine machine{clock};
    QString visited;
};

} // namespace

TEST_F(Machine, RunsOnTickByTickAndArmsNoTimerWhileHeld)
{
    start({{"B", [] { throw Failure("a step fails"); }}, {"C", [&] { machine.hold(); }}});
    EXPECT_EQ(visited, "A");
    clock.advance(11ms);
    EXPECT_EQ(visited, "AB");
    clock.advance(1s);
    EXPECT_EQ(visited, "ABC");
    EXPECT_FALSE(clock.nextDue());

    // Three ticks a second put D about 333 ms away: not due after 300 ms, but run by 350 ms.
    machine.setTickRate(3);
    machine.runOn();
    clock.advance(300ms);
    EXPECT_EQ(visited, "ABC");
    clock.advance(50ms);
    EXPECT_EQ(visited, "ABCD");
}

TEST_F(Machine, AJumpWaitsForItsActionAndWinsOverALaterRunOn)
{
    start({{"A", [&] {
                machine.jumpAndHold("C");
                machine.runOn();
                visited += "a";
            }}});
    clock.advance(1s);
    EXPECT_EQ(visited, "AaC");

    // The owner of step C must outlive the call to jumpAndHold and go once the event loop has
    // taken the jump.
    const QPointer<QObject> owner = machine.owner();
    machine.jumpAndHold("B");
    EXPECT_TRUE(owner);
    QCoreApplication::processEvents();
    EXPECT_EQ(machine.label(), "B");
    EXPECT_FALSE(owner);
}

TEST_F(Machine, ALongChainOfJumpsTakesOneTickAndNoStack)
{
    // The label is added before the size is compared, so the 200,000th visit stops the machine,
    // and the later jump to B adds nothing.
    start({{"A", [&] { visited.size() < 200'000 ? machine.jumpAndRun("A") : machine.stop(); }}});
    machine.jumpAndRun("B");
    clock.advance(1s);
    machine.takeJumps();
    EXPECT_EQ(visited.size(), 200'000);
}
