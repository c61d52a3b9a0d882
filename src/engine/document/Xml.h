#pragma once

#include <QString>

#include <pugixml.hpp>

/// XML as a strict parser sees it. pugixml alone reads and writes much that is not well-formed.
namespace xml {

/// Whether `name` can name an element. A colon is refused: its prefix would be undeclared.
bool isName(QStringView name);

/// `text` without the characters that XML cannot carry.
QString carriable(const QString& text);

/// Reads UTF-8 into `document`, without comments, processing instructions, the declaration and the
/// white space around texts. Throws a Failure unless the bytes are well-formed.
void parse(QByteArrayView bytes, pugi::xml_document& document);

/// The text form of `node` as it stands `depth` levels below the root, two spaces a level.
QByteArray serialise(pugi::xml_node node, unsigned depth = 0);

} // namespace xml
