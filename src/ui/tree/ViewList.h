#pragma once

#include <QVariantList>

/// A list of member views that QML can use as a model. Declare it as
/// `Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)`: qmllint 6.4 knows no QList of pointers.
template <class T>
struct ViewList : QList<T*> {
    using QList<T*>::QList;

    operator QVariantList() const
    {
        QVariantList list;
        for (T* view : *this)
            list.append(QVariant::fromValue<QObject*>(view));
        return list;
    }
};
