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
