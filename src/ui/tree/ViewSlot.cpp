#include "ui/tree/ViewSlot.h"

void ViewSlot::clear()
{
    // QML lets go of the view before it dies.
    const std::unique_ptr<View> old(m_content);
    setContent(nullptr);
}

void ViewSlot::setContent(View* view)
{
    if (std::exchange(m_content, view) != view)
        emit contentChanged();
}
