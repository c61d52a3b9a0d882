/*
 * Moves through a list of steps by way of one pending jump, m_jump, which handlers, actions and
 * the tick set and takeJumps consumes. Entering a step replaces the owner object, sets the mode
 * and runs the action, and the timer is armed afterwards according to the mode left behind. Start
 * it with a non-empty list.
 */
#include "core/steps/StepMachine.h"

#include "platform/Failure.h"

#include <QScopedValueRollback>

StepMachine::StepMachine(Clock& clock)
    : m_tick(clock)
{
    connect(&m_tick, &Timer::timeout, this, &StepMachine::tick);
}

void StepMachine::start(std::vector<Step> steps)
{
    m_steps = std::move(steps);
    jumpAndRun(m_steps.front().label);
}

void StepMachine::stop()
{
    m_stopped = true;
    m_jump.reset();
    m_mode = Mode::Held;
    m_tick.stop();
}

QString StepMachine::label() const
{
    return m_steps.empty() ? QString() : m_steps[m_position].label;
}

void StepMachine::jump(const QString& label, Mode mode)
{
    const auto step = std::ranges::find(m_steps, label, &Step::label);
    if (step == m_steps.end())
        throw std::logic_error("there is no step " + label.toStdString());
    if (m_stopped)
        return;
    m_jump = {size_t(step - m_steps.begin()), mode};
    m_tick.stop();
    // Within an action no call is queued, since the loop in takeJumps picks the jump up when the
    // action returns.
    if (!m_inAction)
        QMetaObject::invokeMethod(this, &StepMachine::takeJumps, Qt::QueuedConnection);
}

void StepMachine::setMode(Mode mode)
{
    // A pending jump brings its own mode and must win over a later hold or run-on.
    if (m_jump || m_stopped)
        return;
    m_mode = mode;
    armTick();
}

void StepMachine::takeJumps()
{
    if (m_inAction || !m_jump)
        return;
    // A loop, not a recursion: a protocol may pass thousands of pages in one go.
    while (m_jump)
        enter(*std::exchange(m_jump, std::nullopt));
    armTick();
}

void StepMachine::tick()
{
    if (m_position + 1 == m_steps.size())
        return hold();
    m_jump = {m_position + 1, Mode::Running};
    takeJumps();
}

void StepMachine::enter(const Jump& target)
{
    const QScopedValueRollback inAction(m_inAction, true);
    // Destroys the old owner, and with it the handlers of the step just left, before the new
    // action can register its own.
    m_owner = std::make_unique<QObject>();
    m_position = target.position;
    m_mode = target.mode;
    try {
        if (const auto& action = m_steps[m_position].action)
            action();
    } catch (const std::exception& failure) {
        trace(failure);
    }
}

void StepMachine::armTick()
{
    if (m_mode == Mode::Running)
        m_tick.startOnce(Duration(1s) / m_tickRate);
    else
        m_tick.stop();
}
