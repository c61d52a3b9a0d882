/*
 * Accepts a text as a name only if it can stand for one entry of a folder; from() and the
 * constructor share one test, so they refuse the same texts.
 */
#include "platform/files/PlainName.h"

#include "platform/Failure.h"

#include <algorithm>

namespace {

bool isPlain(const QString& text)
{
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c.unicode() < 0x20; };
    return !text.isEmpty() && text != "." && text != ".." && std::ranges::none_of(text, forbidden);
}

} // namespace

std::optional<PlainName> PlainName::from(const QString& text)
{
    if (!isPlain(text))
        return std::nullopt;
    return PlainName(text);
}

PlainName::PlainName(const QString& text)
    : m_text(text)
{
    if (!isPlain(text))
        throw Failure(QString("\"%1\" is not a plain file name").arg(text));
}

QString operator/(const QString& folder, const PlainName& name)
{
    // The folder "/" must give "/name", not "//name".
    return folder.endsWith('/') ? folder + name.text() : folder + '/' + name.text();
}
