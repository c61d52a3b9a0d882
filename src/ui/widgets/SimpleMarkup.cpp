#include "ui/widgets/SimpleMarkup.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

const QStringList blockTags{"br", "p", "ul", "ol", "li", "h1", "h2", "h3", "h4", "h5", "h6"};
const QStringList lineTags{"div", "tr"};
const QStringList inlineTags{"b", "strong", "i", "u"};

// Templates give sizes as HTML's steps 1 to 7, or in pixels. Step 3 is the normal text.
int sizeStep(int size)
{
    if (size <= 7)
        return std::max(size, 1);
    return size < 18 ? 2 : size < 26 ? 3 : size < 32 ? 4 : 5;
}

QString fontTag(const QString& attributes)
{
    static const QRegularExpression colour(R"(color\s*=\s*["']?(#?\w+))");
    static const QRegularExpression size(R"(size\s*=\s*["']?(\d+))");
    QString tag = "<font";
    if (const auto match = colour.match(attributes); match.hasMatch())
        tag += QString(R"( color="%1")").arg(match.captured(1));
    if (const auto match = size.match(attributes); match.hasMatch())
        tag += QString(R"( size="%1")").arg(sizeStep(match.captured(1).toInt()));
    return tag + '>';
}

QString keptTag(bool closing, const QString& name, const QString& attributes)
{
    if (name == "font")
        return closing ? "</font>" : fontTag(attributes);
    // What is drawn as neither a box nor a table must still keep its words apart.
    if (name == "td" || name == "th")
        return closing ? " " : "";
    if (lineTags.contains(name))
        return closing ? "<br>" : "";
    const QString kept = name == "em" ? "i" : name;
    if (!blockTags.contains(kept) && !inlineTags.contains(kept))
        return {};
    return (closing ? "</" : "<") + kept + '>';
}

// Styled text knows only a handful of entities, and no umlauts among them.
QString escapedText(const QString& text)
{
    static const QRegularExpression entity(R"(&#?\w+;)");
    QString plain;
    qsizetype position = 0;
    for (const auto& match : entity.globalMatch(text)) {
        plain += text.sliced(position, match.capturedStart() - position);
        plain += QTextDocumentFragment::fromHtml(match.captured()).toRawText();
        position = match.capturedEnd();
    }
    return (plain + text.sliced(position)).toHtmlEscaped();
}

} // namespace

QString simpleMarkup(const QString& html)
{
    static const QRegularExpression tag(R"(<(/?)([A-Za-z]\w*)([^<>]*)>)");
    QString result;
    qsizetype position = 0;
    bool hasBlocks = false;
    for (const auto& match : tag.globalMatch(html)) {
        const QString name = match.captured(2).toLower();
        hasBlocks = hasBlocks || blockTags.contains(name) || lineTags.contains(name);
        result += escapedText(html.sliced(position, match.capturedStart() - position));
        result += keptTag(match.capturedLength(1) > 0, name, match.captured(3).toLower());
        position = match.capturedEnd();
    }
    result = (result + escapedText(html.sliced(position))).trimmed();
    // Styled text would put an empty line before the first paragraph and after the last line.
    if (result.startsWith("<p>"))
        result.remove(0, 3);
    if (result.endsWith("<br>"))
        result.chop(4);
    // An author who marks no paragraphs means the line ends.
    return hasBlocks ? result : result.replace('\n', "<br>");
}
