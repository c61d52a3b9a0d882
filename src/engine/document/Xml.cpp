#include "engine/document/Xml.h"

#include "platform/Failure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <set>

namespace xml {
namespace {

[[noreturn]] void refuse(const QString& reason)
{
    throw Failure("malformed XML: " + reason);
}

bool isCharacter(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800)
           || (c >= 0xE000 && c < 0xFFFE) || (c >= 0x10000 && c <= 0x10FFFF);
}

void checkCharacters(QByteArrayView bytes)
{
    // No early exit, so that the compiler can take many bytes at a time.
    uchar control = 0;
    for (const uchar c : bytes)
        control |= (c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r');
    const std::string_view text(bytes.data(), bytes.size());
    if (control || text.find("\uFFFE") != text.npos || text.find("\uFFFF") != text.npos)
        refuse("a forbidden character");
    if (!bytes.isValidUtf8())
        refuse("not UTF-8");
}

// pugixml has checked the ASCII names, and takes every other character for a letter.
void checkName(const char* name)
{
    const char* rest = name;
    while (*rest && uchar(*rest) < 0x80)
        ++rest;
    if (*rest && !isName(QString::fromUtf8(name).remove(':')))
        refuse("a bad name");
}

std::string referenced(std::string_view name)
{
    static const std::map<std::string_view, std::string> entities{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    if (const auto entity = entities.find(name); entity != entities.end())
        return entity->second;

    static const QRegularExpression number("\\A#(?:x([0-9a-fA-F]+)|([0-9]+))\\z");
    const auto match = number.match(QString::fromUtf8(name.data(), name.size()));
    const char32_t code =
        match.hasCaptured(1) ? match.captured(1).toUInt(nullptr, 16) : match.captured(2).toUInt();
    if (!isCharacter(code))
        refuse("a bad reference");
    return QString::fromUcs4(&code, 1).toStdString();
}

/// For a text node or an attribute.
template <class Holder>
void resolveReferences(Holder holder)
{
    if (!std::strchr(holder.value(), '&'))
        return;
    std::string_view rest = holder.value();
    std::string resolved;
    for (size_t start; (start = rest.find('&')) != rest.npos;) {
        const size_t end = rest.find(';', start);
        if (end == rest.npos)
            refuse("a bare ampersand");
        resolved.append(rest.substr(0, start));
        resolved.append(referenced(rest.substr(start + 1, end - start - 1)));
        rest.remove_prefix(end + 1);
    }
    holder.set_value(resolved.append(rest).c_str());
}

// Only at the ends of the element: the blanks around markup inside a text part its words.
void trim(pugi::xml_node text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const std::string_view whole = text.value();
    std::string_view kept = whole;
    while (!kept.empty() && isBlank(kept.front()) && !text.previous_sibling())
        kept.remove_prefix(1);
    while (!kept.empty() && isBlank(kept.back()) && !text.next_sibling())
        kept.remove_suffix(1);
    if (kept.size() != whole.size())
        text.set_value(std::string(kept).c_str());
}

void settleAttributes(pugi::xml_node element)
{
    std::set<std::string_view> names;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        checkName(attribute.name());
        if (!names.insert(attribute.name()).second || std::strchr(attribute.value(), '<'))
            refuse("a bad attribute");
        resolveReferences(attribute);
    }
}

class Settler : public pugi::xml_tree_walker
{
    // Indenting makes the text grow with the square of the depth; strict parsers stop here too.
    static constexpr int maxDepth = 256;

    bool for_each(pugi::xml_node& node) override
    {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_element) {
            if (depth() > maxDepth)
                refuse("nested too deep");
            checkName(node.name());
            settleAttributes(node);
            return true;
        }
        // In this order: a blank written as a reference would be gone after the next save anyway.
        if (type == pugi::node_pcdata)
            resolveReferences(node);
        trim(node);
        return true;
    }
};

struct ByteWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
    QByteArray bytes;
};

} // namespace

bool isName(QStringView name)
{
    static const QString start =
        R"(A-Z_a-z\x{C0}-\x{D6}\x{D8}-\x{F6}\x{F8}-\x{2FF}\x{370}-\x{37D}\x{37F}-\x{1FFF})"
        R"(\x{200C}\x{200D}\x{2070}-\x{218F}\x{2C00}-\x{2FEF}\x{3001}-\x{D7FF}\x{F900}-\x{FDCF})"
        R"(\x{FDF0}-\x{FFFD}\x{10000}-\x{EFFFF})";
    static const QRegularExpression pattern(
        QString(R"(\A[%1][%1.0-9\x{B7}\x{300}-\x{36F}\x{203F}\x{2040}-]*\z)").arg(start));
    return pattern.match(name).hasMatch();
}

QString carriable(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            kept.append(QStringView(text).sliced(i++, 2));
        else if (isCharacter(text[i].unicode()))
            kept.append(text[i]);
    }
    return kept;
}

void parse(QByteArrayView bytes, pugi::xml_document& document)
{
    checkCharacters(bytes);
    // As a fragment, so that whatever stands beside the root is kept and can be refused.
    const unsigned options =
        pugi::parse_cdata | pugi::parse_eol | pugi::parse_wconv_attribute | pugi::parse_fragment;
    const auto result =
        document.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (!result)
        refuse(QString("%1 at byte %2").arg(result.description()).arg(result.offset));
    const pugi::xml_node root = document.first_child();
    if (root.type() != pugi::node_element || root.next_sibling())
        refuse("not exactly one root element");
    Settler settler;
    document.traverse(settler);
}

QByteArray serialise(pugi::xml_node node, unsigned depth)
{
    ByteWriter writer;
    node.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8, depth);
    return writer.bytes;
}

} // namespace xml
