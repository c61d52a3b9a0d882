#include "engine/document/Element.h"

#include "engine/document/TextCache.h"
#include "engine/document/Xml.h"
#include "platform/Failure.h"

Element Element::child(const QString& name) const
{
    return Element(m_node.child(name.toUtf8()), m_cache);
}

std::vector<Element> Element::children() const
{
    std::vector<Element> elements;
    for (const pugi::xml_node node : m_node) {
        if (node.type() == pugi::node_element)
            elements.emplace_back(node, m_cache);
    }
    return elements;
}

std::vector<Element> Element::children(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    std::vector<Element> elements;
    for (const pugi::xml_node node : m_node.children(wanted))
        elements.emplace_back(node, m_cache);
    return elements;
}

bool Element::has(const QString& key) const
{
    return bool(child(key));
}

QString Element::text(const QString& key) const
{
    const pugi::xml_node holder = child(key).m_node;
    QString text;
    for (const pugi::xml_node part : holder) {
        if (part.type() == pugi::node_element)
            return QString::fromUtf8(xml::serialise(holder).trimmed());
        text += QString::fromUtf8(part.value());
    }
    return text;
}

bool Element::isEmpty(const QString& key) const
{
    return has(key) && text(key).isEmpty();
}

void Element::set(const QString& key, const QString& value)
{
    if (!m_node)
        return;
    if (!xml::isName(key))
        throw Failure(QString("\"%1\" is no element name").arg(key));

    const QByteArray name = key.toUtf8();
    pugi::xml_node holder = m_node.child(name);
    if (!holder)
        holder = m_node.append_child(name);
    while (const pugi::xml_node twin = holder.next_sibling(name))
        m_node.remove_child(twin);

    // A plain text is overwritten where it lies, so that rewriting a key takes no new memory.
    const pugi::xml_node content = holder.first_child();
    const QByteArray text = xml::carriable(value).toUtf8();
    if (text.isEmpty() || content.type() != pugi::node_pcdata || content.next_sibling())
        holder.remove_children();
    if (!text.isEmpty())
        holder.text().set(text.constData());

    if (m_cache)
        m_cache->invalidate(holder);
}
