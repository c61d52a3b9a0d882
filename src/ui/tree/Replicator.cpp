#include "ui/tree/Replicator.h"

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
    // Later, since one of them may be handling the touch that has led here.
    for (QQuickItem* old : std::exchange(m_items, {})) {
        old->setVisible(false);
        old->deleteLater();
    }
    for (int index = 0; index < count(); ++index) {
        auto* item =
            qobject_cast<QQuickItem*>(m_delegate->beginCreate(m_delegate->creationContext()));
        if (!item)
            return;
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
    }
}
