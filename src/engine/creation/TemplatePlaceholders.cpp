#include "engine/creation/TemplatePlaceholders.h"

#include "engine/document/Xml.h"

#include <string_view>

namespace placeholders {
namespace {

using Text = std::string_view;

/// Walks the template once, telling texts from markup. What is malformed is passed on as it is, for
/// the parser to refuse.
class Filler
{
public:
    Filler(QByteArrayView text, const Values& values)
        : m_rest(text.data(), text.size())
        , m_values(values)
    {
        m_filled.reserve(text.size());
    }

    QByteArray run()
    {
        for (fillUpTo("<"); !m_rest.empty(); fillUpTo("<")) {
            copyPlainElements();
            if (m_rest.starts_with("<!--")) {
                copyThrough("-->");
            } else if (m_rest.starts_with("<![CDATA[")) {
                fillUpTo("]]>", true);
            } else {
                fillTag();
            }
        }
        return m_filled;
    }

private:
    Text take(size_t count)
    {
        const Text taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void copy(Text text) { m_filled.append(text.data(), qsizetype(text.size())); }

    void copyThrough(Text end)
    {
        copy(take(m_rest.find(end)));
        copy(take(end.size()));
    }

    /// Most of a template has no braces, comments or CDATA, and needs no closer look.
    void copyPlainElements()
    {
        const auto next = std::ranges::find_if(m_rest, [](char c) { return c == '{' || c == '!'; });
        copy(take(m_rest.rfind('<', next - m_rest.begin())));
    }

    void fillUpTo(Text end, bool inCdata = false) { fillText(take(m_rest.find(end)), inCdata); }

    /// Each attribute value is a text of its own.
    void fillTag()
    {
        const auto isDelimiter = [](char c) { return c == '>' || c == '"' || c == '\''; };
        while (!m_rest.empty()) {
            fillText(take(std::ranges::find_if(m_rest, isDelimiter) - m_rest.begin()), false);
            const Text delimiter = take(1);
            copy(delimiter);
            if (delimiter == ">")
                return;
            fillUpTo(delimiter);
            copy(take(1));
        }
    }

    void fillText(Text text, bool inCdata)
    {
        if (text.find('{') == text.npos)
            return copy(text);

        qsizetype leftover = -1;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '{') {
                const size_t end = text.find_first_of("{}", i + 1);
                if (end != text.npos && text[end] == '}'
                    && insert(text.substr(i + 1, end - i - 1), inCdata)) {
                    i = end;
                    continue;
                }
                if (leftover < 0)
                    leftover = m_filled.size();
            } else if (c == '\n') {
                leftover = -1;
            }
            if (c == '}' && leftover >= 0)
                m_filled.truncate(leftover);
            else
                m_filled.append(c);
        }
    }

    bool insert(Text name, bool inCdata)
    {
        const auto value = m_values.find(QString::fromUtf8(name.data(), name.size()));
        if (value == m_values.end())
            return false;
        // The parser takes the entities of a text back. A CDATA section keeps them, but it is shown
        // as HTML, which reads them: so a tenant's "<" is never markup, nor its "]]>" the end.
        QString text = xml::carriable(*value).toHtmlEscaped();
        m_filled += (inCdata ? text : text.replace('\'', "&apos;")).toUtf8();
        return true;
    }

    Text m_rest;
    const Values& m_values;
    QByteArray m_filled;
};

} // namespace

QByteArray fill(QByteArrayView templateText, const Values& values)
{
    return Filler(templateText, values).run();
}

} // namespace placeholders
