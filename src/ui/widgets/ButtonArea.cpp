/*
 * Passes mouse events on an item's area to the button that the subclass names, and keeps the
 * item's visibility, face and spoken description in step with its view. Subclasses call follow()
 * when their view changes; it moves the signal connections and refreshes the rest.
 */
#include "ui/widgets/ButtonArea.h"

#include "ui/theme/ThemeValues.h"
#include "ui/tree/ScreenReader.h"
#include "ui/widgets/Button.h"

#include <QMouseEvent>

ButtonArea::ButtonArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A QQuickItem accepts no mouse buttons by default, so without this no press would arrive.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonArea::tap()
{
    if (Button* target = button()) {
        target->press();
        target->release();
    }
}

void ButtonArea::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    describe();
    emit captionChanged();
}

void ButtonArea::describe()
{
    const QAccessible::Role role = accessibleRole();
    // Before completion the caption and view may still be unset; componentComplete() calls again
    // once they are there.
    if (!isComponentComplete() || !ScreenReader::instance().listens()
        || role == QAccessible::NoRole)
        return;
    const bool choice = role == QAccessible::CheckBox || role == QAccessible::RadioButton;
    QObject* description = ScreenReader::describe(
        *this, {.role = role,
                .name = m_caption,
                .checked = choice ? std::optional(isChecked()) : std::nullopt});
    // describe() runs again at each change of caption or state. A second connection to the same
    // description would make one press tap twice.
    if (description && !m_accessible) {
        m_accessible = description;
        connect(m_accessible, SIGNAL(pressAction()), this, SLOT(tap()));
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
        // The lambda may use m_shown unchecked: it is connected to that view alone and is
        // disconnected before m_shown changes.
        connect(shown, &View::visibleChanged, this, [this] { setVisible(m_shown->isVisible()); });
        setVisible(shown->isVisible());
    }
    if (pressed)
        connect(pressed, &Button::downChanged, this, &ButtonArea::faceChanged);
    faceChanged();
    describe();
}

void ButtonArea::componentComplete()
{
    QQuickItem::componentComplete();
    const int touchSize = theme::values(*this).touchSize;
    setImplicitSize(touchSize, touchSize);
    // The role is asked once here, so an item without one never hears that a screen reader has
    // started.
    if (accessibleRole() != QAccessible::NoRole)
        connect(&ScreenReader::instance(), &ScreenReader::listensChanged, this,
                &ButtonArea::describe);
    describe();
}

void ButtonArea::mousePressEvent(QMouseEvent* event)
{
    Button* target = button();
    // An ignored press goes on to the items beneath, and this item gets no moves or release for
    // it.
    if (!target)
        return event->ignore();
    target->press();
}

// Further moves outside do nothing, as the button is already up. Sliding back doesn't press it
// again, so lifting there gives no click.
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
    // Stored before follow(), which calls faceChanged() and describe(); overrides of these may ask
    // for the current view.
    m_view = view;
    follow(view, view);
    emit viewChanged();
}
