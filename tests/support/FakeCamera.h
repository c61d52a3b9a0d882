#pragma once

#include "platform/device/Camera.h"

#include <QPointer>

/// Takes the files that it is given, each once. Without one the shutter fails.
class FakeCamera : public Camera
{
public:
    bool present = true;
    /// Otherwise a shot is taken as soon as there is a file and the camera is open.
    bool waitsForShutter = false;
    QStringList released;

    void setNextShot(const QString& file);
    bool isRunning() const { return !m_viewfinder.isNull(); }

    std::unique_ptr<Viewfinder> open() override;
    void release(const QString& file) override { released += file; }

private:
    class Finder;

    void shootIfReady();

    QString m_nextShot;
    QPointer<Viewfinder> m_viewfinder;
};
