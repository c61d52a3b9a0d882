#pragma once

#include "platform/Settings.h"
#include "platform/device/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Launcher.h"
#include "platform/device/Location.h"
#include "platform/device/Vibrator.h"
#include "platform/net/Network.h"
#include "platform/store/Stores.h"
#include "platform/text/Hyphenator.h"

/// What the device gives the application for one launch. main() puts in the real parts, tests put
/// in fakes. It outlives everything that uses it.
struct Platform {
    const Settings settings;
    Clock& clock;
    Launcher& launcher;
    Location& location;
    Vibrator& vibrator;
    Camera& camera;
    const DeviceInfo& deviceInfo;

    Network network{clock};
    Stores stores{settings.Data, clock};
    const Hyphenator hyphenator;
};
