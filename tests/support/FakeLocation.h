#pragma once

#include "platform/device/Location.h"

/// A sensor that is silent until the test emits a position.
class FakeLocation : public Location
{
public:
    bool isSupported() override { return supported; }
    void start(Duration) override { running = true; }
    void stop() override { running = false; }
    using Location::setMuted;

    bool supported = true;
    bool running = false;
};
