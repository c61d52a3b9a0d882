/*
 * Holds the text, role and password flag that a screen reader is told about its parent item.
 * Setters store a change even while no reader listens, when tell() does nothing; listensChanged()
 * calls tell() again, so a reader that starts later gets the current state.
 */
#include "ui/tree/Spoken.h"

#include "ui/tree/ScreenReader.h"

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
    if (ScreenReader::instance().listens())
        ScreenReader::describe(
            *parent(), {.role = QAccessible::Role(m_role), .name = m_text, .password = m_password});
}
