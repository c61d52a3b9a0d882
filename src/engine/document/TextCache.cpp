#include "engine/document/TextCache.h"

#include "engine/document/Xml.h"

#include <algorithm>

namespace {

/// Whether the children of `node` are cached one by one.
bool isSplit(pugi::xml_node node, unsigned depth)
{
    const std::string_view name = node.name();
    const bool isList =
        depth == 0 || name == "Pages" || name == "ITEMS" || name.starts_with("LocalDatabase");
    const auto isElement = [](pugi::xml_node child) { return child.type() == pugi::node_element; };
    return isList && node.first_child() && std::all_of(node.begin(), node.end(), isElement);
}

QByteArray startTag(pugi::xml_node node, unsigned depth)
{
    pugi::xml_document scratch;
    pugi::xml_node bare = scratch.append_child(node.name());
    for (const pugi::xml_attribute attribute : node.attributes())
        bare.append_copy(attribute);
    return xml::serialise(bare, depth).chopped(qstrlen(" />\n")) + ">\n";
}

} // namespace

void TextCache::invalidate(pugi::xml_node node)
{
    for (; node; node = node.parent()) {
        m_texts.erase(node.internal_object());
        m_unchangedItems.erase(node.internal_object());
    }
}

QByteArrayList TextCache::pieces(pugi::xml_node root)
{
    QByteArrayList pieces;
    collect(root, 0, pieces);
    return pieces;
}

void TextCache::collect(pugi::xml_node node, unsigned depth, QByteArrayList& pieces)
{
    if (const auto cached = m_texts.find(node.internal_object()); cached != m_texts.end()) {
        pieces.append(cached->second);
    } else if (isSplit(node, depth)) {
        const qsizetype first = pieces.size();
        pieces.append(startTag(node, depth));
        for (const pugi::xml_node child : node)
            collect(child, depth + 1, pieces);
        pieces.append(QByteArray(2 * depth, ' ') + "</" + node.name() + ">\n");
        // An item list that rests becomes one piece, which spares later saves the walk through it.
        if (qstrcmp(node.name(), "ITEMS") == 0
            && !m_unchangedItems.insert(node.internal_object()).second) {
            const QByteArray whole = m_texts[node.internal_object()] = pieces.sliced(first).join();
            pieces.resize(first);
            pieces.append(whole);
        }
    } else {
        pieces.append(m_texts[node.internal_object()] = xml::serialise(node, depth));
    }
}
