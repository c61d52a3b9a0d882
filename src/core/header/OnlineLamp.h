#pragma once

#include "ui/tree/View.h"

/// Whether the last network check reached the server. Before the first one it tells nothing.
class OnlineLamp : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)
    Q_PROPERTY(bool known READ isKnown NOTIFY onlineChanged)
    Q_PROPERTY(QString text READ text NOTIFY onlineChanged)

public:
    using View::View;

    bool isOnline() const { return m_online; }
    bool isKnown() const { return m_known; }
    QString text() const { return m_online ? "online" : "offline"; }

    void setOnline(bool online)
    {
        m_online = online;
        m_known = true;
        emit onlineChanged();
    }

signals:
    void onlineChanged();

private:
    bool m_online = false;
    bool m_known = false;
};
