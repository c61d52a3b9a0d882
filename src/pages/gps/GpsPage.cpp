#include "pages/gps/GpsPage.h"

#include "core/MainController.h"
#include "core/text/Numbers.h"
#include "platform/Platform.h"

namespace {

constexpr Duration updateInterval = 1000ms;
const QString activeStatus = "aktiv";

QString degrees(double value)
{
    return std::isfinite(value) ? numbers::shortest(value) : "-";
}

QString rangeText(const QString& distance, int rad)
{
    return QString("%1 (SOLL: < %2)").arg(distance).arg(rad);
}

} // namespace

std::span<const GpsPage::Type> GpsPage::types()
{
    // clang-format off
    static constexpr Type table[] = {
        // typ  target  lock   storesPosition
        {  117, true,   false, false },
        {  126, true,   true,  true  },
        {  123, false,  false, true  },
        {  127, false,  true,  true  },
    };
    // clang-format on
    return table;
}

GpsPage::GpsPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , m_geo(MyRoot().platform.location)
{
    if (CB)
        CB->addLabelArea(CBBut);
    connect(GPSStatus, &Label::textChanged, this, &GpsPage::activeChanged);
}

GpsPage::~GpsPage()
{
    m_geo.stop();
}

void GpsPage::Init(double lat, double lng, int rad, const QString& ok)
{
    m_box = TargetBox::around(lat, lng, rad);
    setOkay(ok);
    GPSRange->setText(rangeText("-", rad));
    // What a locked page is given as its target is the position that it recorded.
    if (isLocked())
        Init2(lat, lng);
    else
        Init2();
}

void GpsPage::Init2(double lat, double lng)
{
    showPosition(lat, lng);
    if (!m_geo.isSupported()) {
        GPSStatus->setText("kein Senosor"); // So spelt in stored protocols.
        return;
    }
    connect(&m_geo, &Location::positionUpdated, this, &GpsPage::GPSUpdate);
    m_geo.start(updateInterval);
    connect(&m_geo, &Location::mutedChanged, this, &GpsPage::GPSStatusChange);
    GPSStatusChange();
}

View* GpsPage::member(const QString& name) const
{
    View* own = PageView::member(name);
    return own || !GPSScreen ? own : GPSScreen->member(name);
}

bool GpsPage::isActive() const
{
    return GPSStatus->text() == activeStatus;
}

void GpsPage::showPosition(double lat, double lng)
{
    GPSLat->setText(degrees(lat));
    GPSLng->setText(degrees(lng));
}

void GpsPage::setOkay(const QString& ok)
{
    if (std::exchange(m_okay, ok) != ok)
        emit GPSOkayChanged();
}

void GpsPage::GPSStatusChange()
{
    GPSStatus->setText(m_geo.isMuted() ? "ausgeschaltet" : activeStatus);
    if (!m_geo.isMuted())
        return;
    if (!isLocked())
        showPosition(qQNaN(), qQNaN());
    if (GPSRange)
        GPSRange->setText("-");
}

void GpsPage::GPSUpdate(double ALat, double ALng)
{
    if (isLocked() || m_geo.isMuted())
        return;
    showPosition(ALat, ALng);
    if (!m_box)
        return;
    const TargetBox::Bearing bearing = m_box->locate(ALat, ALng);
    GPSRange->setText(rangeText(numbers::shortest(bearing.distance) + 'm', m_box->rad));
    GPSScreen->show(bearing);
    setOkay(bearing.inside ? "1" : "0");
}
