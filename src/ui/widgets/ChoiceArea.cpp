#include "ui/widgets/ChoiceArea.h"

#include "ui/theme/ThemeValues.h"

void ChoiceArea::setView(Choice* view)
{
    if (m_view == view)
        return;
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (m_view)
        connect(m_view, &Choice::StateChanged, this, &ChoiceArea::faceChanged);
    follow(view, view ? view->BUT : nullptr);
    emit viewChanged();
}

void ChoiceArea::componentComplete()
{
    ButtonTouch::componentComplete();
    const int touchSize = theme::values(*this).touchSize;
    setImplicitSize(touchSize, touchSize);
}
