#pragma once

#include <QString>

/// One line of text in the code page of the PDF fonts. A letter outside it becomes the nearest
/// Latin one ("Yılmaz" gives "Yilmaz"); a sign that has no likeness becomes "?". Invisible signs,
/// soft hyphens among them, are left out, so that the fonts draw no hyphen for them.
QByteArray toCp1252(const QString& text);
