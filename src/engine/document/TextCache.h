#pragma once

#include <QByteArrayList>

#include <pugixml.hpp>

#include <unordered_map>
#include <unordered_set>

/// The text form of a document, kept page by page and item by item, so that a save serialises only
/// what changed since the save before.
class TextCache
{
public:
    /// To be called when anything at or below `node` has changed.
    void invalidate(pugi::xml_node node);

    /// Joined, the pieces are the text form of `root`. They share their bytes with the cache, so
    /// they are cheap to take and safe to hand to another thread.
    QByteArrayList pieces(pugi::xml_node root);

private:
    void collect(pugi::xml_node node, unsigned depth, QByteArrayList& pieces);

    std::unordered_map<pugi::xml_node_struct*, QByteArray> m_texts;
    /// The item lists that have not changed since they were last collected.
    std::unordered_set<pugi::xml_node_struct*> m_unchangedItems;
};
