#include "ui/widgets/ButtonArea.h"

#include "ui/theme/ThemeValues.h"
#include "ui/widgets/Button.h"

#include <QMouseEvent>

ButtonArea::ButtonArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonArea::tap()
{
    if (Button* target = button()) {
        target->press();
        target->release();
    }
}

void ButtonArea::follow(View* shown, Button* pressed)
{
    if (m_shown)
        disconnect(m_shown, &View::visibleChanged, this, nullptr);
    if (m_pressed)
        disconnect(m_pressed, &Button::downChanged, this, nullptr);
    m_shown = shown;
    m_pressed = pressed;
    if (shown) {
        connect(shown, &View::visibleChanged, this, [this] { setVisible(m_shown->isVisible()); });
        setVisible(shown->isVisible());
    }
    if (pressed)
        connect(pressed, &Button::downChanged, this, &ButtonArea::faceChanged);
    faceChanged();
}

void ButtonArea::componentComplete()
{
    QQuickItem::componentComplete();
    const int touchSize = theme::values(*this).touchSize;
    setImplicitSize(touchSize, touchSize);
}

void ButtonArea::mousePressEvent(QMouseEvent* event)
{
    Button* target = button();
    if (!target)
        return event->ignore();
    target->press();
}

void ButtonArea::mouseMoveEvent(QMouseEvent* event)
{
    // A finger that slides off lets go of the button.
    if (Button* target = button(); target && !contains(event->position()))
        target->cancel();
}

void ButtonArea::mouseReleaseEvent(QMouseEvent*)
{
    if (Button* target = button())
        target->release();
}

void ButtonArea::mouseUngrabEvent()
{
    // A list or a page that the finger has begun to drag took the touch.
    if (Button* target = button())
        target->cancel();
}

void PlainButtonArea::setView(Button* view)
{
    if (m_view == view)
        return;
    m_view = view;
    follow(view, view);
    emit viewChanged();
}
