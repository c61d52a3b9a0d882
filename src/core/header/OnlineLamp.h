#pragma once

#include "ui/tree/View.h"

class OnlineLamp : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)
    Q_PROPERTY(QString text READ text NOTIFY onlineChanged)

public:
    using View::View;

    bool isOnline() const { return m_online; }
    QString text() const { return m_online ? "online" : "offline"; }

    void setOnline(bool online)
    {
        m_online = online;
        emit onlineChanged();
    }

signals:
    void onlineChanged();

private:
    bool m_online = false;
};
