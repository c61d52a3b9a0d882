#pragma once

#include <QColor>
#include <QString>

class QObject;

namespace theme {

/// Those of the theme's values that items drawn in C++ need. The theme keeps them, in QML, with
/// every other colour and size; this is a copy read from it.
struct Values {
    QColor surface;
    QColor line;
    QColor outline;
    QColor track;
    QColor accent;
    QColor accentPressed;
    QColor inkOnAccent;
    QColor tint;
    QColor tintPressed;
    QColor danger;
    QColor dangerPressed;
    QString iconFamily;
    int iconSize = 0;
    int touchSize = 0;
    int radius = 0;
    int smallGap = 0;
    int gap = 0;
};

/// Read from the theme of the engine that made `item`, once: the theme never changes.
const Values& values(const QObject& item);

} // namespace theme
