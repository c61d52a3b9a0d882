#pragma once

#include <QString>

#include <pugixml.hpp>

#include <vector>

class TextCache;

/// An element of the protocol document whose children are keys with a text each: a page, the
/// `General` block, a command, an item. A light handle, valid as long as its document.
/// The null element has no keys and takes no writes.
class Element
{
public:
    Element() = default;
    /// Only what is written through an element that knows the document's `cache` gets saved, so
    /// take elements from the ProtocolDocument, child() and children().
    explicit Element(pugi::xml_node node, TextCache* cache = nullptr)
        : m_node(node)
        , m_cache(cache)
    {
    }

    explicit operator bool() const { return !m_node.empty(); }
    pugi::xml_node node() const { return m_node; }

    /// The first child of that name; the null element if there is none.
    Element child(const QString& name) const;
    /// The child elements in order: all of them, or those of one name.
    std::vector<Element> children() const;
    std::vector<Element> children(const QString& name) const;

    bool has(const QString& key) const;

    /// The key's value; empty for a missing key. A key that holds markup gives its XML, its own
    /// tags included.
    QString text(const QString& key) const;

    /// Present and without text. This is how a template hides a row; a missing key does not.
    bool isEmpty(const QString& key) const;

    /// Makes `value` the one value of `key`, without the characters that XML cannot carry.
    /// Throws a Failure if `key` is no valid element name.
    void set(const QString& key, const QString& value);

private:
    pugi::xml_node m_node;
    TextCache* m_cache = nullptr;
};
