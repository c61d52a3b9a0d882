/*
 * Forwards the phases of a touch to a followed button and mirrors a view's visibility. A subclass
 * names both through follow(), and until there is a button, presses pass through to the items
 * beneath.
 */
#include "ui/widgets/ButtonTouch.h"

#include <QMouseEvent>

ButtonTouch::ButtonTouch(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonTouch::follow(View* shown, Button* button)
{
    // Drops all connections from the old view to this item, including those a subclass made, so
    // these must be made anew after follow().
    if (m_shown)
        m_shown->disconnect(this);
    if (m_button)
        m_button->disconnect(this);
    m_shown = shown;
    m_button = button;
    if (m_shown) {
        const auto followVisibility = [this] { setVisible(m_shown->isVisible()); };
        connect(m_shown, &View::visibleChanged, this, followVisibility);
        // Called once by hand, since the signal reports only later changes.
        followVisibility();
    }
    if (m_button)
        connect(m_button, &Button::downChanged, this, &ButtonTouch::faceChanged);
    faceChanged();
}

void ButtonTouch::tap()
{
    if (!m_button)
        return;
    m_button->press();
    m_button->release();
}

void ButtonTouch::mousePressEvent(QMouseEvent* event)
{
    if (!m_button)
        return event->ignore();
    emit pressedAt(event->position());
    m_button->press();
}

void ButtonTouch::mouseMoveEvent(QMouseEvent* event)
{
    // A finger that slides off lets go of the button.
    if (m_button && !contains(event->position()))
        m_button->cancel();
}

// After a slide off the button is already up, and release() then reports no click.
void ButtonTouch::mouseReleaseEvent(QMouseEvent*)
{
    if (m_button)
        m_button->release();
}

void ButtonTouch::mouseUngrabEvent()
{
    // A list or a page that the finger has begun to drag took the touch.
    if (m_button)
        m_button->cancel();
}
