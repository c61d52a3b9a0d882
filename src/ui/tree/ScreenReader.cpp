/*
 * Tracks whether accessibility is active and sets Qt Quick's Accessible properties from C++. The
 * single instance registers itself with Qt as an observer, keeps the last state for listens() and
 * emits listensChanged() only when that state really changes.
 */
#include "ui/tree/ScreenReader.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

ScreenReader& ScreenReader::instance()
{
    static ScreenReader reader;
    return reader;
}

ScreenReader::ScreenReader()
    : m_listens(QAccessible::isActive())
{
    // The observer hears only of changes from now on, which is why the present state is read
    // first, in the initialiser.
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

QObject* ScreenReader::describe(QObject& item, const Description& description)
{
    QQmlContext* context = qmlContext(&item);
    // "Accessible" is an attached type, and its name is resolved through the imports of the item's
    // context.
    const QQmlProperty name(&item, "Accessible.name", context);
    if (description.role != QAccessible::NoRole)
        QQmlProperty::write(&item, "Accessible.role", description.role, context);
    name.write(description.name);
    if (description.checked)
        QQmlProperty::write(&item, "Accessible.checked", *description.checked, context);
    if (description.password)
        QQmlProperty::write(&item, "Accessible.passwordEdit", true, context);
    return name.object();
}
