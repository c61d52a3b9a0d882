#pragma once

#include "platform/device/DeviceInfo.h"

class DesktopDeviceInfo : public DeviceInfo
{
public:
    QStringList hardwareAddresses() const override;
    QList<Figure> capabilities() const override;
    QList<Figure> memory() const override;
};
