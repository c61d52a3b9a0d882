/*
 * Keeps the up or down state of one touch and reports its phases.
 */
#include "ui/widgets/Button.h"

Button::Button(View* parent, const QString& name, const QString& text, Role role)
    : View(parent, name)
    , m_text(text)
    , m_role(role)
{
}

void Button::press()
{
    m_down = true;
    emit downChanged();
    emit pressed();
}

void Button::release()
{
    if (!m_down)
        return;
    // Released therefore comes before clicked, and a touch already cancelled gives no click.
    cancel();
    emit clicked();
}

void Button::cancel()
{
    if (!std::exchange(m_down, false))
        return;
    emit downChanged();
    emit released();
}
