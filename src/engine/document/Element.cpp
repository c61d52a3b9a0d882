#include "engine/document/Element.h"

#include "platform/Failure.h"

#include <sstream>

bool Element::has(const QString& key) const
{
    return !m_node.child(key.toUtf8()).empty();
}

QString Element::text(const QString& key) const
{
    return QString::fromUtf8(m_node.child(key.toUtf8()).child_value());
}

bool Element::isEmpty(const QString& key) const
{
    return has(key) && text(key).isEmpty();
}

void Element::set(const QString& key, const QString& value)
{
    pugi::xml_node child = m_node.child(key.toUtf8());
    if (!child)
        child = m_node.append_child(key.toUtf8());
    child.text().set(value.toUtf8().constData());
}
