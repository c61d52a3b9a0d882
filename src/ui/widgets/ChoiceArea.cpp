#include "ui/widgets/ChoiceArea.h"

ChoiceArea::ChoiceArea(QQuickItem* parent)
    : ButtonArea(parent)
{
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

Button* ChoiceArea::button() const
{
    return m_view ? m_view->BUT : nullptr;
}
