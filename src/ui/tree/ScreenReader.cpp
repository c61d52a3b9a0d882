#include "ui/tree/ScreenReader.h"

ScreenReader& ScreenReader::instance()
{
    static ScreenReader reader;
    return reader;
}

ScreenReader::ScreenReader()
    : m_listens(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

ScreenReader::~ScreenReader()
{
    QAccessible::removeActivationObserver(this);
}

void ScreenReader::accessibilityActiveChanged(bool active)
{
    if (std::exchange(m_listens, active) != active)
        emit listensChanged();
}
