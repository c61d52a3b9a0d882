#pragma once

#include <QString>

/// One line of text in the code page of the PDF fonts. A letter outside it becomes the nearest
/// Latin one ("Yılmaz" gives "Yilmaz"); a sign that has no likeness becomes "?".
QByteArray toCp1252(const QString& text);
