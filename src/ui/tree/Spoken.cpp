#include "ui/tree/Spoken.h"

#include "ui/tree/ScreenReader.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

Spoken::Spoken(QObject* item)
    : QObject(item)
{
    connect(&ScreenReader::instance(), &ScreenReader::listensChanged, this, &Spoken::tell);
}

void Spoken::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    tell();
    emit textChanged();
}

void Spoken::setRole(int role)
{
    if (std::exchange(m_role, role) != role) {
        tell();
        emit changed();
    }
}

void Spoken::setPassword(bool password)
{
    if (std::exchange(m_password, password) != password) {
        tell();
        emit changed();
    }
}

void Spoken::tell()
{
    if (!ScreenReader::instance().listens())
        return;
    QQmlContext* context = qmlContext(parent());
    if (m_role != QAccessible::NoRole)
        QQmlProperty::write(parent(), "Accessible.role", m_role, context);
    QQmlProperty::write(parent(), "Accessible.name", m_text, context);
    if (m_password)
        QQmlProperty::write(parent(), "Accessible.passwordEdit", true, context);
}
