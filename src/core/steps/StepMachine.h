#pragma once

#include "platform/time/Timer.h"

#include <functional>
#include <memory>
#include <vector>

/// Runs the application as an ordered list of steps, one of which is current. Entering a step runs
/// its action once. A running machine enters the next step on the next tick; a held one waits, and
/// arms no timer, until a handler names a step or lets it run on.
class StepMachine : public QObject
{
    Q_OBJECT

public:
    struct Step {
        QString label;
        /// May be empty. One that throws ends there, and the machine keeps its mode.
        std::function<void()> action;
    };

    static constexpr int activeTickRate = 95;

    explicit StepMachine(Clock& clock);

    /// Enters the first step, running, as soon as the event loop runs.
    void start(std::vector<Step> steps);
    /// For good: nothing moves the machine afterwards.
    void stop();

    /// A jump takes effect when the action or handler that names it has finished; a hold or run-on
    /// named after it has no effect. The action of the step jumped to decides from there.
    void jumpAndHold(const QString& label) { jump(label, Mode::Held); }
    void jumpAndRun(const QString& label) { jump(label, Mode::Running); }
    void hold() { setMode(Mode::Held); }
    void runOn() { setMode(Mode::Running); }

    /// Takes a jump that a handler has named. This happens by itself through the event loop; the
    /// window also calls it before each input, which thus never reaches a step that is over.
    void takeJumps();

    /// Lives until the current step is left: the owner of that step's handlers, calls and timers.
    QObject* owner() const { return m_owner.get(); }

    QString label() const;
    /// Neither running nor about to jump.
    bool isHeld() const { return m_mode == Mode::Held && !m_jump; }

    int tickRate() const { return m_tickRate; }
    void setTickRate(int ticksPerSecond) { m_tickRate = ticksPerSecond; }

private:
    enum class Mode { Held, Running };
    struct Jump {
        size_t position;
        Mode mode;
    };

    void jump(const QString& label, Mode mode);
    void setMode(Mode mode);
    void tick();
    void enter(const Jump& target);
    void armTick();

    std::vector<Step> m_steps;
    size_t m_position = 0;
    Mode m_mode = Mode::Held;
    std::optional<Jump> m_jump;
    bool m_inAction = false;
    bool m_stopped = false;
    int m_tickRate = activeTickRate;
    Timer m_tick;
    std::unique_ptr<QObject> m_owner = std::make_unique<QObject>();
};
