#pragma once

#include <QDate>

class MainController;

/// What the two menus tell about the tablet.
struct DeviceStatus {
    /// The entries of the two upload folders.
    int upload = 0;
    int uploadfast = 0;
    /// Invalid without an address cache.
    QDate addressDate;
    bool Online = false;
    bool appUpdate = false;
    bool uploaderUpdate = false;
    QString Version;

    static DeviceStatus of(const MainController& root);

    QString addressText() const;
    QString updatesText() const;
    /// The code that is sent to the server, such as "2-4-05032026-1-10-1.0.0".
    QString StatusString() const;
};
