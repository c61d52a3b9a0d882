#pragma once

#include "platform/device/Location.h"

#include <memory>

class QGeoPositionInfoSource;

/// Positions from Qt Positioning.
class SystemLocation : public Location
{
public:
    /// `Nmea` is a receiver's serial device, or a recording, which each start() plays from its
    /// beginning. Without it the system's location service is used.
    explicit SystemLocation(const QString& Nmea);
    ~SystemLocation() override;

    bool isSupported() override;
    void start(Duration interval) override;
    void stop() override;

private:
    std::unique_ptr<QGeoPositionInfoSource> createSource() const;

    const QString m_nmea;
    std::optional<bool> m_hasService;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
};
