#pragma once

#include "engine/document/ProtocolDocument.h"

/// How a command's texts refer to values of the document.
namespace references {

/// Fills each "|name|" with that key of `page`.
QString ReplacePageFields(const QString& text, Element page);

/// Fills each "|PageId:Var|" that opens before position `limit`.
QString ReplaceDocumentRefs(const QString& text, const ProtocolDocument& document,
                            qsizetype limit = 999);

/// The value that "PageId:Var" names. Further parts are ignored; without a colon it is empty.
QString value(const QString& reference, const ProtocolDocument& document);

/// A text with exactly one colon is a reference; any other stands for itself.
QString operand(const QString& text, const ProtocolDocument& document);

/// `text` with only the first `find` replaced. Throws a Failure beyond a million characters.
QString replaceFirst(const QString& text, const QString& find, const QString& replacement);
QString replaceLast(QString text, const QString& find, const QString& replacement);

} // namespace references
