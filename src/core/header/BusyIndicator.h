#pragma once

#include "ui/tree/View.h"

/// Turns while the application works and rests while it waits for the user.
class BusyIndicator : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY visibleChanged)

public:
    BusyIndicator(View* parent, const QString& name)
        : View(parent, name)
    {
        Stop();
    }

    void Run() { setVisible(true); }
    void Stop() { setVisible(false); }
    bool isRunning() const { return isVisible(); }
    QString text() const { return isRunning() ? "Run" : "Stop"; }
};
