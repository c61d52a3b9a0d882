#include "platform/device/SystemLocation.h"

#include <QFileInfo>
#include <QGeoPositionInfoSource>

using Source = QGeoPositionInfoSource;

SystemLocation::SystemLocation(const QString& Nmea)
    : m_nmea(Nmea)
{
}

SystemLocation::~SystemLocation()
{
    SystemLocation::stop();
}

bool SystemLocation::isSupported()
{
    if (!m_nmea.isEmpty())
        return QFileInfo::exists(m_nmea);
    if (!m_hasService) {
        // A service that is switched off offers no methods either, but answers without an error.
        const auto source = createSource();
        m_hasService =
            source && (source->supportedPositioningMethods() || source->error() == Source::NoError);
    }
    return *m_hasService;
}

void SystemLocation::start(Duration interval)
{
    stop();
    m_source = createSource();
    setMuted(!m_source);
    if (!m_source)
        return;

    connect(m_source.get(), &Source::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        setMuted(false);
        if (const QGeoCoordinate place = info.coordinate(); place.isValid())
            emit positionUpdated(place.latitude(), place.longitude());
    });
    connect(m_source.get(), &Source::errorOccurred, this, [this](Source::Error error) {
        // A receiver without a view of the sky is still on.
        if (error != Source::NoError && error != Source::UpdateTimeoutError)
            setMuted(true);
    });
    connect(m_source.get(), &Source::supportedPositioningMethodsChanged, this, [this] {
        setMuted(!m_source->supportedPositioningMethods());
        m_source->startUpdates();
    });
    m_source->setUpdateInterval(int(interval / 1ms));
    m_source->startUpdates();
}

void SystemLocation::stop()
{
    if (const auto source = std::move(m_source)) {
        source->disconnect(this);
        source->stopUpdates();
    }
}

std::unique_ptr<Source> SystemLocation::createSource() const
{
    if (m_nmea.isEmpty())
        return std::unique_ptr<Source>(Source::createDefaultSource(nullptr));
    const QString address = QFileInfo(m_nmea).isFile() ? m_nmea : "serial:" + m_nmea;
    return std::unique_ptr<Source>(
        Source::createSource("nmea", {{"nmea.source", address}}, nullptr));
}
