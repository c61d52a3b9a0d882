#pragma once

#include "ui/tree/View.h"

#include <QAbstractListModel>

/// A model for members that are made while their view is shown. Unlike with a ViewList, a new one
/// leaves the items of the others alone. A delegate gets its view as `modelData`.
class GrowingList : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void append(View* view)
    {
        beginInsertRows({}, rowCount({}), rowCount({}));
        m_views.append(view);
        endInsertRows();
    }

private:
    int rowCount(const QModelIndex&) const override { return int(m_views.size()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "modelData"}}; }

    QVariant data(const QModelIndex& index, int) const override
    {
        return QVariant::fromValue<QObject*>(m_views[index.row()]);
    }

    QList<View*> m_views;
};
