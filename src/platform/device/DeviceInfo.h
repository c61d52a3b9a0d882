#pragma once

#include <QStringList>

/// What the device tells about itself.
class DeviceInfo
{
public:
    struct Figure {
        QString name;
        QString value;
    };

    virtual ~DeviceInfo() = default;

    /// Of all network interfaces, in the system's order, like "0A:1B:2C:3D:4E:5F".
    virtual QStringList hardwareAddresses() const = 0;

    /// For the protocol log, where they help to make sense of a fault report.
    virtual QList<Figure> capabilities() const = 0;
    virtual QList<Figure> memory() const = 0;
};
