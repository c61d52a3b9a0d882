/*
 * Answers with fixed figures, and with hardware addresses that a test can replace through the
 * public `addresses`.
 */
#pragma once

#include "platform/device/DeviceInfo.h"

class FakeDeviceInfo : public DeviceInfo
{
public:
    QStringList hardwareAddresses() const override { return addresses; }
    QList<Figure> capabilities() const override { return {{"os", "Test"}}; }
    QList<Figure> memory() const override { return {{"free", "1024"}}; }

    QStringList addresses = {"0A:1B:2C:3D:4E:5F"};
};
