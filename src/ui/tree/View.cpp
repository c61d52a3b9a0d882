/*
 * Ties a view to its place in the tree and to the QML file that draws it. Member lookup walks
 * direct children only, while the drawing file comes from a table of resource files keyed by class
 * name.
 */
#include "ui/tree/View.h"

#include <QDirIterator>
#include <QHash>

namespace {

QHash<QString, QUrl> itemsByClass()
{
    const QString suffix = "Item.qml";
    QHash<QString, QUrl> items;
    QDirIterator files(":/Quartello", {'*' + suffix}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The key is the file name less the 8 characters of the suffix: FooItem.qml is stored
        // under Foo, whatever its folder.
        items.insert(files.fileName().chopped(suffix.size()), QUrl("qrc" + path));
    }
    return items;
}

} // namespace

View::View(View* parent, const QString& name)
    : QObject(parent)
    , m_root(parent->m_root)
{
    setObjectName(name);
}

View::View(ViewRoot& root)
    : m_root(root)
{
}

void View::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        emit visibleChanged();
}

QUrl View::itemUrl() const
{
    static const QHash<QString, QUrl> items = itemsByClass();
    // Starts at the object's own class, so a subclass without a file of its own gets its nearest
    // base's.
    for (const QMetaObject* type = metaObject(); type; type = type->superClass()) {
        if (const auto item = items.find(type->className()); item != items.end())
            return *item;
    }
    return {};
}

QList<QUrl> View::allItemUrls()
{
    return itemsByClass().values();
}

View* View::member(const QString& name) const
{
    for (View* child : findChildren<View*>(Qt::FindDirectChildrenOnly)) {
        if (child->name() == name)
            return child;
        // Only nameless views must be visible to be searched; a named child is found even while
        // hidden.
        if (child->name().isEmpty() && child->isVisible()) {
            if (View* found = child->member(name))
                return found;
        }
    }
    return nullptr;
}
