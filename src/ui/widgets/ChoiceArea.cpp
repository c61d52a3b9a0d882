/*
 * Connects a touch area to a choice, whose button takes the touches and whose state changes
 * refresh the face and the description.
 */
#include "ui/widgets/ChoiceArea.h"

ChoiceArea::ChoiceArea(QQuickItem* parent)
    : ButtonArea(parent)
{
}

void ChoiceArea::setView(Choice* view)
{
    if (m_view == view)
        return;
    // Needed because follow() disconnects only the visibility and down signals.
    if (m_view)
        disconnect(m_view, &Choice::StateChanged, this, nullptr);
    m_view = view;
    if (m_view)
        connect(m_view, &Choice::StateChanged, this, [this] {
            faceChanged();
            describe();
        });
    follow(m_view, m_view ? m_view->BUT : nullptr);
    emit viewChanged();
}

Button* ChoiceArea::button() const
{
    return m_view ? m_view->BUT : nullptr;
}
