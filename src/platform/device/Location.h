#pragma once

#include "platform/time/Clock.h"

#include <QObject>

/// The device's location sensor. It draws power only between start() and stop().
class Location : public QObject
{
    Q_OBJECT

public:
    /// Whether the device has a sensor at all. Asking does not switch it on.
    virtual bool isSupported() = 0;

    /// Asks for a position at every `interval`.
    virtual void start(Duration interval) = 0;
    virtual void stop() = 0;

    /// The sensor is switched off, or the application may not use it.
    bool isMuted() const { return m_muted; }

signals:
    void mutedChanged();
    /// In decimal degrees.
    void positionUpdated(double latitude, double longitude);

protected:
    void setMuted(bool muted)
    {
        if (std::exchange(m_muted, muted) != muted)
            emit mutedChanged();
    }

private:
    bool m_muted = false;
};
