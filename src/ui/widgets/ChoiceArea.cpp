#include "ui/widgets/ChoiceArea.h"

#include "ui/theme/ThemeValues.h"

#include <QMouseEvent>

ChoiceArea::ChoiceArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ChoiceArea::setView(Choice* view)
{
    if (m_view == view)
        return;
    if (m_view) {
        m_view->disconnect(this);
        m_view->BUT->disconnect(this);
    }
    m_view = view;
    if (m_view) {
        const auto followVisibility = [this] { setVisible(m_view->isVisible()); };
        connect(m_view, &View::visibleChanged, this, followVisibility);
        connect(m_view, &Choice::StateChanged, this, &ChoiceArea::faceChanged);
        connect(m_view->BUT, &Button::downChanged, this, &ChoiceArea::faceChanged);
        followVisibility();
    }
    faceChanged();
    emit viewChanged();
}

void ChoiceArea::tap()
{
    if (!m_view)
        return;
    m_view->BUT->press();
    m_view->BUT->release();
}

void ChoiceArea::componentComplete()
{
    QQuickItem::componentComplete();
    const int touchSize = theme::values(*this).touchSize;
    setImplicitSize(touchSize, touchSize);
}

void ChoiceArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_view)
        return event->ignore();
    m_view->BUT->press();
}

void ChoiceArea::mouseMoveEvent(QMouseEvent* event)
{
    // A finger that slides off lets go of the choice, as it does of a button.
    if (m_view && !contains(event->position()))
        m_view->BUT->cancel();
}

void ChoiceArea::mouseReleaseEvent(QMouseEvent*)
{
    if (m_view)
        m_view->BUT->release();
}

void ChoiceArea::mouseUngrabEvent()
{
    // A list or a page that the finger has begun to drag took the touch.
    if (m_view)
        m_view->BUT->cancel();
}
