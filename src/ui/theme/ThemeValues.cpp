/*
 * Copies colours and sizes from the QML theme into a C++ struct and hands out a reference to that
 * one copy. The first call reaches the engine through its item, builds a temporary QML object that
 * exposes the theme and reads the values by name. Later calls return the same copy and ignore
 * their argument.
 */
#include "ui/theme/ThemeValues.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace theme {

const Values& values(const QObject& item)
{
    // The initialiser of a static local runs once, so the item of the very first call must already
    // belong to a QML engine.
    static const Values values = [&item] {
        // The theme is a QML singleton, which C++ reaches through a small component that imports
        // it.
        QQmlEngine* engine = qmlEngine(&item);
        QQmlComponent reader(engine);
        reader.setData(
            "import Quartello.Ui\nimport QtQml\nQtObject { property QtObject theme: Theme }",
            QUrl());
        // The holder is only the way to the theme and goes when the lambda returns, so everything
        // needed is copied out as values before that.
        const std::unique_ptr<QObject> holder(reader.create());
        const auto* theme = holder ? holder->property("theme").value<QObject*>() : nullptr;
        // Only a broken build lacks it.
        if (!theme)
            qFatal("The theme is missing from the QML module: %s",
                   qPrintable(reader.errorString()));
        // Properties are looked up by text: a name the theme lacks raises no error but gives an
        // invalid colour, or 0 for a size. Renaming one in QML means renaming it here.
        const auto colour = [theme](const char* name) {
            return theme->property(name).value<QColor>();
        };
        const auto size = [theme](const char* name) { return theme->property(name).toInt(); };
        return Values{.surface = colour("surface"),
                      .line = colour("line"),
                      .outline = colour("outline"),
                      .track = colour("track"),
                      .accent = colour("accent"),
                      .accentPressed = colour("accentPressed"),
                      .inkOnAccent = colour("inkOnAccent"),
                      .tint = colour("tint"),
                      .tintPressed = colour("tintPressed"),
                      .danger = colour("danger"),
                      .dangerPressed = colour("dangerPressed"),
                      .iconFamily = theme->property("iconFamily").toString(),
                      .iconSize = size("iconSize"),
                      .touchSize = size("touchSize"),
                      .radius = size("radius"),
                      .smallGap = size("smallGap"),
                      .gap = size("gap")};
    }();
    return values;
}

} // namespace theme
