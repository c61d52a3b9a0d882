/*
 * Reads an SVG token by token and throws at the first that refers to something outside it, or if
 * the XML turns out malformed.
 */
#include "platform/pictures/SvgCheck.h"

#include "platform/Failure.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

bool namesFile(const QXmlStreamReader& in)
{
    // By its first bytes: Qt goes by the content, whatever type is claimed.
    static const QRegularExpression embedded(R"(\A\s*data:[^,]*;base64,\s*(iVBORw0K|/9j/)[^,]*\z)");
    // For other tokens the target is empty, so only a stylesheet instruction counts.
    if (!in.isStartElement() || in.name() != u"image")
        return in.processingInstructionTarget() == u"xml-stylesheet";
    return std::ranges::any_of(in.attributes(), [](const QXmlStreamAttribute& attribute) {
        // The suffix matches both `href` and `xlink:href`.
        return attribute.qualifiedName().endsWith(u"href")
               && !embedded.match(attribute.value()).hasMatch();
    });
}

} // namespace

void checkSelfContained(const QByteArray& svg)
{
    QXmlStreamReader in(svg);
    in.setNamespaceProcessing(false);
    while (!in.atEnd()) {
        in.readNext();
        if (namesFile(in))
            throw Failure("an SVG names a file");
    }
    // A parse error also ends the loop, so it must be told from the real end.
    if (in.hasError())
        throw Failure("cannot read SVG: " + in.errorString());
}
