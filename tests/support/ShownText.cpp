/*
 * Measures labels as their items have laid them out on the screen. showsWhole() goes from the view
 * at a path to its drawn item and reports the first check that fails: the text, then lines and
 * size, then the place.
 */
#include "support/ShownText.h"

#include "drive/ViewLookup.h"
#include "ui/widgets/Label.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickView>

int drawnPixelSize(const QQuickItem* text)
{
    const QFont font = text->property("font").value<QFont>();
    // A 40 px font whose natural line is 50 high, laid out as two lines in 80, has lines of 40 and
    // so letters of 40 * 40 / 50 = 32 px. The 1 keeps a text without lines from dividing by zero.
    const qreal lineHeight =
        text->property("contentHeight").toReal() / std::max(1, text->property("lineCount").toInt());
    return int(std::lround(font.pixelSize() * lineHeight / QFontMetricsF(font).height()));
}

testing::AssertionResult showsWhole(Tablet& tablet, const QString& path, int lines, int pixelSize,
                                    const QString& within)
{
    const auto* label = qobject_cast<const Label*>(&viewLookup::view(tablet.root(), path));
    if (!label)
        return testing::AssertionFailure() << path << " is no label";
    const QQuickView& window = tablet.app().window();
    const QQuickItem* item = viewLookup::drawing(window, *label);
    const QQuickItem* frame = viewLookup::drawing(window, viewLookup::view(tablet.root(), within));
    if (!item || !frame)
        return testing::AssertionFailure() << path << " or " << within << " is not drawn";

    const QString drawn = item->property("text").toString();
    const int drawnLines = item->property("lineCount").toInt();
    const int drawnSize = drawnPixelSize(item);
    // Takes the height of the laid-out text, so lines that spill out of their item count too.
    const QRectF box =
        item->mapRectToScene({0, 0, item->width(), item->property("contentHeight").toReal()});
    if (drawn != label->shownText() || item->property("truncated").toBool())
        return testing::AssertionFailure() << path << " shows \"" << drawn << '"';
    if (drawnLines != lines || drawnSize != pixelSize)
        return testing::AssertionFailure()
               << path << " takes " << drawnLines << " lines at " << drawnSize << " px";
    if (!frame->mapRectToScene(frame->boundingRect()).contains(box))
        return testing::AssertionFailure() << path << " reaches out of " << within;
    return testing::AssertionSuccess();
}
