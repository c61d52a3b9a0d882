#include "ui/tree/Replicator.h"

#include "ui/tree/ScreenReader.h"

#include <algorithm>

void Replicator::setModel(const QVariantList& model)
{
    if (std::exchange(m_model, model) == model)
        return;
    emit modelChanged();
    if (isComponentComplete())
        replicate();
}

void Replicator::componentComplete()
{
    QQuickItem::componentComplete();
    replicate();
}

void Replicator::replicate()
{
    dropChildren();
    makeAll();
}

void Replicator::makeAll()
{
    while (made() < count() && makeChild()) {
    }
}

void Replicator::dropChildren()
{
    // Later, since one of them may be handling the touch that has led here.
    for (QQuickItem* old : std::exchange(m_items, {})) {
        old->setVisible(false);
        old->deleteLater();
    }
}

QQuickItem* Replicator::makeChild()
{
    auto* item = qobject_cast<QQuickItem*>(m_delegate->beginCreate(m_delegate->creationContext()));
    if (!item)
        return nullptr;
    const int index = made();
    m_items.append(item);
    item->setParent(this);
    item->setParentItem(parentItem());
    item->stackBefore(this);
    QVariantMap properties;
    if (item->metaObject()->indexOfProperty("modelData") >= 0)
        properties.insert("modelData", m_model[index]);
    if (item->metaObject()->indexOfProperty("index") >= 0)
        properties.insert("index", index);
    m_delegate->setInitialProperties(item, properties);
    m_delegate->completeCreate();
    return item;
}

namespace {

/// Lets the columns and rows in `item` place their children now, the inner ones first, so that the
/// item has its height.
void layOut(QQuickItem& item)
{
    for (QQuickItem* child : item.childItems())
        layOut(*child);
    if (item.inherits("QQuickBasePositioner"))
        item.ensurePolished();
}

} // namespace

void LazyReplicator::componentComplete()
{
    // The nearest Flickable, known by its properties: Qt keeps its class private.
    for (QQuickItem* item = parentItem(); item && !m_area; item = item->parentItem()) {
        if (item->property("contentItem").value<QQuickItem*>()
            && item->metaObject()->indexOfProperty("contentY") >= 0)
            m_area = item;
    }
    if (m_area) {
        for (const char* change :
             {SIGNAL(contentYChanged()), SIGNAL(heightChanged()), SIGNAL(contentHeightChanged())})
            connect(m_area, change, this, SLOT(lookAgain()));
        connect(&ScreenReader::instance(), &ScreenReader::listensChanged, this,
                &LazyReplicator::lookAgain);
    }
    Replicator::componentComplete();
}

bool LazyReplicator::makesAllAtOnce() const
{
    return !m_area || ScreenReader::instance().listens();
}

void LazyReplicator::replicate()
{
    dropChildren();
    if (makesAllAtOnce())
        makeAll();
    else
        lookAgain();
}

void LazyReplicator::lookAgain()
{
    if (made() < count())
        polish();
}

void LazyReplicator::updatePolish()
{
    if (makesAllAtOnce()) {
        makeAll();
        return;
    }
    auto* content = m_area->property("contentItem").value<QQuickItem*>();
    const qreal sightEnd = m_area->property("contentY").toReal() + m_area->height();
    while (made() < count()) {
        // Where the children made so far end, once the columns around them have placed them: now,
        // rather than later in this frame. Columns skip what has no size, as this item.
        for (QQuickItem* above = parentItem(); above && above != content;
             above = above->parentItem()) {
            if (above->inherits("QQuickBasePositioner"))
                above->ensurePolished();
        }
        const QList<QQuickItem*>& children = madeChildren();
        const auto shown = std::find_if(children.rbegin(), children.rend(),
                                        [](const QQuickItem* child) { return child->isVisible(); });
        // Within a pixel: where the window shows the design smaller, places are not exact, and
        // a row that ends with the area's content would keep the next from ever being made.
        if (shown != children.rend()
            && (*shown)->mapToItem(content, QPointF(0, (*shown)->height())).y() > sightEnd + 1)
            return;
        QQuickItem* child = makeChild();
        if (!child)
            return;
        layOut(*child);
    }
}
