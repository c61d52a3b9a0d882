#pragma once

#include "ui/tree/ViewList.h"
#include "ui/tree/ViewRoot.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// A screen, a row or a widget: its state and behaviour, without its looks. All views form one
/// tree, in which each is reached by member name ("PTY.Z2.RB").
///
/// A view without a name is transparent: while it is visible, its members count as its parent's.
/// That is how the current screen's controls are members of the root.
class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QUrl itemUrl READ itemUrl CONSTANT)

public:
    explicit View(View* parent, const QString& name = {});

    QString name() const { return objectName(); }
    ViewRoot& MyRoot() const { return m_root; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// The QML file that draws this view: FooItem.qml for the class Foo or its nearest base.
    QUrl itemUrl() const;
    static QList<QUrl> allItemUrls();

    virtual View* member(const QString& name) const;

    /// Follows member names joined by "."; null if the path leads to no T.
    template <class T = View>
    T* find(const QString& path)
    {
        View* view = this;
        for (const QString& name : path.split('.'))
            view = view ? view->member(name) : nullptr;
        return qobject_cast<T*>(view);
    }

signals:
    void visibleChanged();

protected:
    /// For the root of the tree.
    explicit View(ViewRoot& root);

    /// Makes a member, which this view owns.
    template <class T, class... Args>
    T* add(const QString& name, Args&&... args)
    {
        return new T(this, name, std::forward<Args>(args)...);
    }

    /// Makes members numbered from 1: ("Z%1", 3) gives Z1, Z2 and Z3.
    template <class T, class... Args>
    ViewList<T> addNumbered(const QString& pattern, int count, const Args&... args)
    {
        ViewList<T> members;
        for (int number = 1; number <= count; ++number)
            members.append(add<T>(pattern.arg(number), args...));
        return members;
    }

private:
    ViewRoot& m_root;
    bool m_visible = true;
};
