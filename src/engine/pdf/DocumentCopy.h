#pragma once

#include <QJsonObject>

/// The protocol document as a PDF module sees it: blocks, pages and items are objects with a text
/// for each key, and lists are arrays. Throws a Failure unless `bytes` are well-formed XML.
QJsonObject documentCopy(QByteArrayView bytes);
