#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Makes its child once for each entry of `model`, as siblings in its own place. The child may
/// require `modelData` and `index`. The views in `model` must live as long as this item does.
///
/// A page has dozens of these and 16 ms to appear. Qt's Repeater brings a whole delegate model for
/// each, and gives an item its parent only after laying it out once.
class Replicator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "delegate")
    Q_PROPERTY(QQmlComponent* delegate MEMBER m_delegate FINAL)
    Q_PROPERTY(QVariantList model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY modelChanged FINAL)

public:
    using QQuickItem::QQuickItem;

    QVariantList model() const { return m_model; }
    void setModel(const QVariantList& model);
    int count() const { return int(m_model.size()); }

signals:
    void modelChanged();

protected:
    void componentComplete() override;
    /// Lets go of the children and makes them anew, all at once.
    virtual void replicate();
    void dropChildren();
    /// Makes the child for the next entry of the model.
    QQuickItem* makeChild();
    /// Makes the children still missing.
    void makeAll();
    int made() const { return int(m_items.size()); }
    const QList<QQuickItem*>& madeChildren() const { return m_items; }

private:
    QQmlComponent* m_delegate = nullptr;
    QVariantList m_model;
    QList<QQuickItem*> m_items;
};

/// A Replicator in a scrolling area that makes its children as they come into sight: at first those
/// that the area shows, and then each as the area scrolls to it. A page with many long rows thus
/// appears within a frame, and the rows below are made only for someone who scrolls to them. With a
/// screen reader at work, or outside a scrolling area, it makes all of them at once.
class LazyReplicator : public Replicator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Replicator::Replicator;

private slots:
    void lookAgain();

private:
    void componentComplete() override;
    void replicate() override;
    void updatePolish() override;
    bool makesAllAtOnce() const;

    QPointer<QQuickItem> m_area;
};

/// Makes its child, as a sibling, only while `active`. Qt 6.4's Loader cannot do this in a file
/// with bound components.
class Optional : public Replicator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY modelChanged FINAL)

public:
    using Replicator::Replicator;

    bool isActive() const { return count() > 0; }
    void setActive(bool active) { setModel(active ? QVariantList{true} : QVariantList()); }
};
