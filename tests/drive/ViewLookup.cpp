/*
 * Resolves dotted paths to views and values in the controller's tree, and maps a view to the item
 * of the QML scene that draws it. The two trees meet in an item's "view" property, which drawing()
 * compares with the view it looks for. touchPoint() and touchables() imitate a finger: they take
 * the middle of an item and ask firstMet() what lies in front there. Nothing is cached, so an
 * answer holds for the scene as it stands at the call.
 */
#include "drive/ViewLookup.h"

#include "core/MainController.h"
#include "drive/RootFields.h"
#include "ui/widgets/Choice.h"

#include <QQuickItem>
#include <QQuickView>

namespace viewLookup {
namespace {

// The outermost visible item that meets the condition.
template <class Condition>
QQuickItem* findItem(QQuickItem* item, Condition condition)
{
    if (!item->isVisible())
        return nullptr;
    if (condition(*item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, condition))
            return found;
    }
    return nullptr;
}

// A text accepts the mouse for the sake of its links, and lets every other touch through.
bool takesTouches(const QQuickItem& item)
{
    return item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");
}

// What a finger at `point` meets first: `target`, or another item that takes touches.
const QQuickItem* firstMet(const QQuickItem* item, QPointF point, const QQuickItem* target)
{
    const bool inside = item->contains(item->mapFromScene(point));
    // A point outside ends the search just for a clipping item, since the children of others may
    // be drawn beyond its edges.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;
    // Tested before the children, so what lies inside the target does not count as covering it.
    if (item == target)
        return item;
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z are painted in their order in the list, which the stable sort keeps.
    // Children A, B, C with z 0, 1, 0 become A, C, B and are asked from the front: B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* met = firstMet(*child, point, target))
            return met;
    }
    return inside && takesTouches(*item) ? item : nullptr;
}

} // namespace

View& view(MainController& root, const QString& path)
{
    View* found = root.find(path);
    if (!found)
        throw Failure("there is no view " + path);
    return *found;
}

QString value(MainController& root, const QString& path)
{
    if (path == "step")
        return root.steps.label();
    if (path == "dialog")
        return root.AlertSystem->label();

    QVariant value;
    if (const View* named = root.find(path)) {
        value = named->property("State");
        if (!value.isValid())
            value = named->property("text");
    } else {
        // For "a.b.c" the owner is the view "a.b" and the property is "c". Without a dot the root
        // itself is asked.
        const View& owner = path.contains('.') ? view(root, path.section('.', 0, -2)) : root;
        const QByteArray property = path.section('.', -1).toUtf8();
        value = owner.property(property);
        // Like its members, the properties of a dialog or screen count as its holder's.
        for (const View* inner : owner.findChildren<View*>()) {
            // The owner's own property wins, then that of the first unnamed visible view which has
            // one.
            if (!value.isValid() && inner->name().isEmpty() && inner->isVisible())
                value = inner->property(property);
        }
    }
    // The last resort for both branches, also for a view with neither State nor text.
    if (!value.isValid())
        value = rootFields(root).value(path);
    if (!value.isValid())
        throw Failure(path + " has no value");
    return value.toString();
}

const QQuickItem* drawing(const QQuickView& window, const View& view)
{
    // A choice's item draws it and takes the touches of its button.
    const auto* choice = qobject_cast<const Choice*>(view.parent());
    const View* drawn = choice && choice->BUT == &view ? choice : &view;
    return findItem(window.rootObject(), [&](const QQuickItem& candidate) {
        return candidate.property("view").value<QObject*>() == drawn;
    });
}

QPointF touchPoint(const QQuickView& window, const View& view)
{
    const QQuickItem* item = drawing(window, view);
    if (!item || item->width() <= 0 || item->height() <= 0)
        throw Failure("the view is hidden");
    const QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
    if (!QRectF({}, window.size()).contains(middle))
        throw Failure("the view is off screen");
    // The result is null, too, when a clipping ancestor has scrolled the middle out of its area.
    if (firstMet(window.rootObject(), middle, item) != item)
        throw Failure("the view is covered or scrolled out of sight");
    return middle;
}

QList<QQuickItem*> touchables(const QQuickView& window)
{
    QList<QQuickItem*> items;
    // The condition is never met, so the search walks through the whole visible tree and gathers
    // the items on its way.
    findItem(window.rootObject(), [&](QQuickItem& item) {
        if (takesTouches(item) && !item.size().isEmpty()) {
            const QPointF middle = item.mapToScene(item.boundingRect().center());
            if (QRectF({}, window.size()).contains(middle)
                && firstMet(window.rootObject(), middle, &item) == &item)
                items += &item;
        }
        return false;
    });
    return items;
}

QPointF fromDesign(const QQuickView& window, QPointF point)
{
    return window.rootObject()->findChild<QQuickItem*>("design")->mapToScene(point);
}

bool isScrolling(const QQuickView& window)
{
    // An item without this property yields an invalid variant, which counts as false.
    return findItem(window.rootObject(),
                    [](const QQuickItem& item) { return item.property("flicking").toBool(); });
}

} // namespace viewLookup
