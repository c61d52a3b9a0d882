#include "engine/document/ProtocolDocument.h"

#include "engine/document/Xml.h"

namespace {

/// `Save` keeps commands from overwriting what the user typed into a page's text fields.
bool isProtected(Element page, const QString& name)
{
    return name.contains("TXT", Qt::CaseInsensitive) && page.text("Save") == "true"
           && !page.isEmpty(name);
}

bool isGeneral(const QString& PageId)
{
    return PageId.compare(u"GEN", Qt::CaseInsensitive) == 0;
}

} // namespace

ProtocolDocument::ProtocolDocument()
    : m_xml(std::make_unique<pugi::xml_document>())
    , m_cache(std::make_unique<TextCache>())
{
}

ProtocolDocument ProtocolDocument::parse(QByteArrayView bytes)
{
    ProtocolDocument document;
    xml::parse(bytes, *document.m_xml);
    document.GetPageKeys();
    document.CreatePages();
    return document;
}

QByteArrayList ProtocolDocument::snapshot() const
{
    return m_cache->pieces(m_xml->document_element());
}

Element ProtocolDocument::block(const QString& name) const
{
    return Element(m_xml->document_element(), m_cache.get()).child(name);
}

Element ProtocolDocument::page(int index) const
{
    return index >= 0 && index < PageCount() ? m_pages[index] : Element();
}

std::optional<int> ProtocolDocument::indexOf(const QString& PageId) const
{
    const auto entry = m_pageKeys.find(PageId);
    return entry == m_pageKeys.end() ? std::nullopt : std::optional(*entry);
}

std::optional<int> ProtocolDocument::jumpTarget(const QString& PageId) const
{
    const auto entry = m_pageNameIds.find(PageId);
    return entry == m_pageNameIds.end() ? std::nullopt : std::optional(*entry);
}

Element ProtocolDocument::GetPage(const QString& PageId) const
{
    return page(indexOf(PageId).value_or(-1));
}

QString ProtocolDocument::GetValue(const QString& PageId, const QString& Var) const
{
    return (isGeneral(PageId) ? General() : GetPage(PageId)).text(Var);
}

void ProtocolDocument::SetValue(const QString& PageId, const QString& Var, const QString& Value)
{
    if (isGeneral(PageId))
        General().set(Var, Value);
    else
        write(indexOf(PageId).value_or(-1), Var, Value);
}

void ProtocolDocument::SetCommandXML(const QString& TargetPageId, const QString& TargetPageCategory,
                                     const QString& TargetVar, const QString& TargetValue)
{
    const QStringList names = TargetVar.split('~');
    const QStringList values = TargetValue.split('~');
    const bool paired = values.size() > 1;
    const bool byId = !TargetPageId.isEmpty();
    const auto writeAll = [&](int index) {
        for (qsizetype k = 0; k < names.size() && (!paired || k < values.size()); ++k) {
            if (!byId || !isProtected(page(index), names[k]))
                write(index, names[k], values[paired ? k : 0]);
        }
    };

    if (byId) {
        for (const QString& id : TargetPageId.split('~'))
            writeAll(indexOf(id).value_or(-1));
    } else if (!TargetPageCategory.isEmpty()) {
        for (const QString& category : TargetPageCategory.split('~')) {
            for (const int index : m_pageCategoryKeys.value(category))
                writeAll(index);
        }
    }
}

void ProtocolDocument::GetPageKeys()
{
    m_pages = block("Pages").children("Page");
    m_pageKeys.clear();
    m_pageCategoryKeys.clear();
    for (int index = 0; index < PageCount(); ++index) {
        m_pageKeys[m_pages[index].text("PageId")] = index;
        m_pageCategoryKeys[m_pages[index].text("Category")].append(index);
        if (!m_pages[index].text("Chapter").isEmpty())
            m_chapterPages.insert(index);
    }
}

void ProtocolDocument::CreatePages()
{
    m_pageNameIds.clear();
    for (int index = 0; index < PageCount(); ++index)
        m_pageNameIds[m_pages[index].text("PageId")] = index;
}

void ProtocolDocument::write(int index, const QString& name, const QString& value)
{
    page(index).set(name, value);
    if (name == "Chapter" && page(index))
        m_chapterPages.insert(index);
}
