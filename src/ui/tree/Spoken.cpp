#include "ui/tree/Spoken.h"

#include "ui/tree/ScreenReader.h"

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

void Spoken::tell()
{
    if (ScreenReader::instance().listens())
        QQmlProperty::write(parent(), "Accessible.name", m_text, qmlContext(parent()));
}
