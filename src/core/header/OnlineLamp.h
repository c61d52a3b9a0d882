#pragma once

#include "ui/tree/View.h"

class OnlineLamp : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)

public:
    using View::View;

    bool isOnline() const { return m_online; }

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
