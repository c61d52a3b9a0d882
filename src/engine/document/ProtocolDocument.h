#pragma once

#include "engine/document/Element.h"
#include "engine/document/TextCache.h"

#include <QHash>

#include <memory>
#include <optional>
#include <set>

/// The one record of a protocol: a template, or a protocol in work. Its pages are never added,
/// removed or reordered. Its elements stay valid when it is moved.
class ProtocolDocument
{
public:
    /// A document without blocks.
    ProtocolDocument();

    /// Throws a Failure unless `bytes` are well-formed XML in UTF-8.
    static ProtocolDocument parse(QByteArrayView bytes);

    /// The text form: indented, UTF-8, without a declaration.
    QByteArray serialise() const { return snapshot().join(); }

    /// The text form in pieces, at the cost of what changed since it was last taken. Later changes
    /// do not reach it, so another thread may write it out.
    QByteArrayList snapshot() const;

    /// A child of the root, such as `Scripts` or `LocalDatabase`; null if it is missing.
    Element block(const QString& name) const;
    Element General() const { return block("General"); }

    /// Takes note of the pages' ids and categories as they read now, for the commands' reads and
    /// writes. parse() has done so once.
    void GetPageKeys();
    /// Takes note of the pages' ids as they read now, for the jumps. parse() has done so once; the
    /// opening does so again after its update commands, which may rewrite them.
    void CreatePages();

    int PageCount() const { return int(m_pages.size()); }
    /// Null for an index without a page.
    Element page(int index) const;
    /// Of two pages with one id, the later counts.
    std::optional<int> indexOf(const QString& PageId) const;
    /// Null for an unknown id.
    Element GetPage(const QString& PageId) const;
    /// The page that a jump to this id goes to. Of two pages with one id, the later counts.
    std::optional<int> jumpTarget(const QString& PageId) const;

    /// The indexes of the pages that have a `Chapter`, from the template or from a command. The
    /// chapter list is rebuilt at nearly every page turn, and need look at no others.
    const std::set<int>& chapterPages() const { return m_chapterPages; }

    /// The page id "GEN", in any case, stands for `General`. Whatever is missing reads as empty.
    QString GetValue(const QString& PageId, const QString& Var) const;
    /// Addressed like GetValue. An unknown page takes nothing, and `Save` protects nothing.
    void SetValue(const QString& PageId, const QString& Var, const QString& Value);

    /// The write of the command language. All arguments are "~" lists; the categories count only
    /// without page ids. One value goes to every name; several are paired with the names, and a
    /// name left over keeps what it has. Throws a Failure at a name that no element can have.
    void SetCommandXML(const QString& TargetPageId, const QString& TargetPageCategory,
                       const QString& TargetVar, const QString& TargetValue);

private:
    void write(int index, const QString& name, const QString& value);

    std::unique_ptr<pugi::xml_document> m_xml;
    std::unique_ptr<TextCache> m_cache;
    std::vector<Element> m_pages;
    QHash<QString, int> m_pageKeys;
    QHash<QString, int> m_pageNameIds;
    QHash<QString, QList<int>> m_pageCategoryKeys;
    std::set<int> m_chapterPages;
};
