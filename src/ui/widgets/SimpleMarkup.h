#pragma once

#include <QString>

/// Reduces a template's HTML to what Qt Quick's styled text draws: emphasis, colour, size,
/// paragraphs and lists. All other tags are dropped, so the result can load nothing.
QString simpleMarkup(const QString& html);
