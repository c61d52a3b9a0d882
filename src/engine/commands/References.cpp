#include "engine/commands/References.h"

#include "core/text/Values.h"
#include "platform/Failure.h"

namespace references {
namespace {

constexpr qsizetype longestText = 1'000'000;

/// The bars pair up in the text as given, but each pair is replaced at its first occurrence in the
/// text as filled so far, which may lie in a value inserted before.
template <class Lookup>
QString fill(const QString& text, qsizetype limit, Lookup valueOf)
{
    QString filled = text;
    for (qsizetype open = text.indexOf('|'); open >= 0 && open < limit;) {
        const qsizetype close = text.indexOf('|', open + 1);
        if (close < 0)
            break;
        const QString key = text.sliced(open + 1, close - open - 1);
        filled = replaceFirst(filled, '|' + key + '|', valueOf(key));
        open = text.indexOf('|', close + 1);
    }
    return filled;
}

} // namespace

QString ReplacePageFields(const QString& text, Element page)
{
    return fill(text, 999, [page](const QString& key) { return page.text(key); });
}

QString ReplaceDocumentRefs(const QString& text, const ProtocolDocument& document, qsizetype limit)
{
    return fill(text, limit, [&](const QString& key) { return value(key, document); });
}

QString value(const QString& reference, const ProtocolDocument& document)
{
    const QStringList parts = reference.split(':');
    return parts.size() < 2 ? QString() : document.GetValue(parts[0], parts[1]);
}

QString operand(const QString& text, const ProtocolDocument& document)
{
    return text.count(':') == 1 ? value(text, document) : text;
}

QString replaceFirst(const QString& text, const QString& find, const QString& replacement)
{
    // A command that fills a key with itself twice doubles it each time its page is left.
    if (text.size() + replacement.size() > longestText)
        throw Failure("a command's text grows too long");
    return values::replaceFirst(text, find, replacement);
}

QString replaceLast(QString text, const QString& find, const QString& replacement)
{
    const qsizetype at = text.lastIndexOf(find);
    return at < 0 ? text : text.replace(at, find.size(), replacement);
}

} // namespace references
