#include "ui/widgets/ButtonArea.h"

void ButtonArea::setView(Button* view)
{
    if (std::exchange(m_view, view) == view)
        return;
    follow(view, view);
    emit viewChanged();
}
