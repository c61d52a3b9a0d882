#pragma once

#include <QColor>
#include <QMap>

/// Helvetica or Helvetica-Bold in the code page CP1252. Every viewer has them: none is embedded.
struct PdfFont {
    double size = 12;
    bool bold = false;
    QColor color = Qt::black;
};

/// The fonts that PDF modules count on, by the names under which they find them in the root.
inline QMap<QString, PdfFont> preparedFonts()
{
    return {
        {"import_fontbase", {}},
        {"import_font1", {.size = 8}},
        {"import_font2", {.size = 9}},
        {"import_font3", {.size = 9, .bold = true}},
        {"import_font4", {.size = 17}},
        {"import_font5", {.size = 10, .color = Qt::white}},
        {"import_font6", {.size = 8, .bold = true, .color = {200, 200, 200}}},
    };
}
