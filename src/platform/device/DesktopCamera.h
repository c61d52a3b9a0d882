#pragma once

#include "platform/device/Camera.h"
#include "platform/time/Clock.h"

#include <QTemporaryDir>

#include <optional>

/// The camera of Qt Multimedia, whose slow start is put off until the first open().
class DesktopCamera : public Camera
{
public:
    explicit DesktopCamera(const Clock& clock);

    std::unique_ptr<Viewfinder> open() override;
    void release(const QString& file) override;

private:
    const Clock& m_clock;
    std::optional<QTemporaryDir> m_shots;
};
