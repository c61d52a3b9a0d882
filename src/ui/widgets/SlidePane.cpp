/*
 * Turns touches into scrolling, glides and taps. touchBegin() stops a running glide, touchMove()
 * drags the list, and release() decides whether the touch was a tap, starts a glide or just ends.
 * Each timer tick then runs glide() until the speed fades or the list reaches an end. Every
 * movement passes through scrollTo(), which keeps the position within the rows.
 */
#include "ui/widgets/SlidePane.h"

#include <cmath>

namespace {

/// A touch that ends fewer pixels than this from its start is a tap.
constexpr int Tap = 6;
/// A finger that rests longer than this before it is lifted starts no glide.
constexpr Duration LastMove = 70ms;
/// The glide's tick, and what each tick adds to the braking divisor.
constexpr Duration Speed = 25ms;
constexpr double Bremse = 0.005;
/// In pixels for each tick: below these a glide ends, and lets taps through.
constexpr double SlowStop = 0.13;
constexpr double SlowTouch = 2;

} // namespace

SlidePane::SlidePane(View* parent, const QString& name, int rowHeight)
    : View(parent, name)
    , Element(rowHeight)
    , m_glideTimer(MyRoot().clock())
{
    connect(&m_glideTimer, &Timer::timeout, this, &SlidePane::glide);
}

void SlidePane::setRowCount(int count)
{
    m_rowCount = count;
    emit rowCountChanged();
    // With fewer rows the old position may lie past the new end.
    scrollTo(m_position);
}

void SlidePane::setHeight(double height)
{
    m_height = height;
    scrollTo(m_position);
}

void SlidePane::scrollTo(double position)
{
    // Ten rows of 40 in a pane of 300 scroll up to 100; rows that all fit stay at 0.
    const double end = std::max(0.0, double(m_rowCount) * Element - m_height);
    const double kept = std::clamp(position, 0.0, end);
    if (std::exchange(m_position, kept) != kept)
        emit positionChanged();
}

void SlidePane::touchBegin(double y)
{
    m_touching = true;
    m_startTime = MyRoot().clock().elapsed();
    m_startY = m_moveY = int(y);
    m_wasRunning = m_glideTimer.isRunning();
    m_glideTimer.stop();
    // A touch that catches a fast glide only stops it, so no row lights up.
    setPressedRow(m_wasRunning && m_touchStarted ? 0 : rowAt(y));
}

void SlidePane::touchMove(double y)
{
    if (!m_touching)
        return;
    m_touchStarted = true;
    // Both values are truncated alike, so the steps add up to the finger's whole path without
    // drift.
    scrollBy(m_moveY - int(y));
    m_moveY = int(y);
    m_moveTime = MyRoot().clock().elapsed();
    if (std::abs(m_moveY - m_startY) >= Tap)
        setPressedRow(0);
}

void SlidePane::touchEnd(double y)
{
    if (!m_touching)
        return;
    // Has to come first, since it settles m_touchStarted, which decides about the tap.
    release(int(y));
    if (!m_touchStarted)
        emit Clicked(rowAt(y));
}

void SlidePane::touchLeave()
{
    if (m_touching)
        release(m_moveY);
}

int SlidePane::rowAt(double y) const
{
    // At position 100 with rows of 40, a touch at 30 gives 130 / 40 = 3.25, so row 4.
    return int(std::ceil((y + m_position) / Element));
}

void SlidePane::setPressedRow(int row)
{
    if (std::exchange(m_pressedRow, row) != row)
        emit pressedRowChanged();
}

void SlidePane::release(int y)
{
    m_touching = false;
    setPressedRow(0);
    const Duration now = MyRoot().clock().elapsed();
    if (std::abs(y - m_startY) < Tap) {
        // Forgives the small movements of a tap, but keeps the flag if this touch stopped a glide.
        // The next touch finds the timer stopped and clears it.
        m_touchStarted = m_touchStarted && m_wasRunning;
    } else if (now - m_moveTime <= LastMove) {
        const Duration taken = std::max<Duration>(now - m_startTime, 1ms);
        // The average over the whole touch: 100 pixels in 200 ms make 12.5 for each tick of 25 ms.
        m_moveSpeed = double(y - m_startY) * Speed.count() / taken.count();
        m_moveDev = 1;
        m_glideTimer.startRepeating(Speed);
    }
}

void SlidePane::glide()
{
    const double wanted = m_position - m_moveSpeed;
    scrollTo(wanted);
    // The divisor itself grows, 1.005, 1.010, 1.015 and so on, so the braking gets stronger with
    // each tick.
    m_moveDev += Bremse;
    m_moveSpeed /= m_moveDev;

    // A position other than the wanted one means that scrollTo() clamped it at an end.
    const bool stops = std::abs(m_moveSpeed) < SlowStop || m_position != wanted;
    if (stops)
        m_glideTimer.stop();
    if (stops || std::abs(m_moveSpeed) < SlowTouch)
        m_touchStarted = false;
}
