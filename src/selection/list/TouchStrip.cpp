/*
 * Turns touches into presses of a row or steps of the list.
 */
#include "selection/list/TouchStrip.h"

namespace {
constexpr int pixelsPerStep = 10;
}

void TouchStrip::begin(qreal y, Button* row)
{
    m_scrollStart = int(y);
    // A hidden row shows no entry, so it is not pressed.
    m_pressed = row && row->isVisible() ? row : nullptr;
    if (m_pressed)
        m_pressed->press();
}

void TouchStrip::move(qreal y, Button* row)
{
    const qreal distance = y - m_scrollStart;
    const bool steps = std::abs(distance) > pixelsPerStep;
    if (steps || row != m_pressed)
        cancel();
    if (steps) {
        // Measured afresh from here: from 100, a move to 111 steps once, and the next step needs
        // more than 121.
        m_scrollStart = int(y);
        emit stepped(distance < 0 ? -1 : 1);
    }
}

void TouchStrip::end()
{
    if (Button* row = std::exchange(m_pressed, nullptr))
        row->release();
}

void TouchStrip::cancel()
{
    if (Button* row = std::exchange(m_pressed, nullptr))
        row->cancel();
}
