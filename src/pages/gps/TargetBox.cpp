/*
 * Turns a target point and a radius in metres into a box in degrees, then measures device
 * positions against it.
 */
#include "pages/gps/TargetBox.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kilometresPerMile = 1.609;
constexpr double degreesPerMile = 0.014483;

QPointF pulledOntoMap(QPointF offset)
{
    // One divisor for both axes keeps the direction: (610, 100) becomes (305, 50), while an offset
    // already within reach is divided by 1.
    return offset
           / std::max({1.0, std::abs(offset.x()) / TargetBox::reach.x(),
                       std::abs(offset.y()) / TargetBox::reach.y()});
}

bool isWithin(double value, double middle, double half)
{
    return middle - half <= value && value <= middle + half;
}

} // namespace

std::optional<TargetBox> TargetBox::around(double lat, double lng, int rad)
{
    if (!std::isfinite(lat) || !std::isfinite(lng) || rad <= 0)
        return std::nullopt;
    const double miles = std::round(rad / 1000.0 / kilometresPerMile * 1e5) / 1e5;
    const double circleLat = miles * degreesPerMile;
    // Degrees of longitude shrink with the cosine of the latitude, so at 60 degrees north the box
    // spans twice as many degrees in width as in height.
    return TargetBox{lat, lng, rad, circleLat, circleLat / std::cos(qDegreesToRadians(lat))};
}

TargetBox::Bearing TargetBox::locate(double ALat, double ALng) const
{
    // From the target to the device, with east to the right and north up.
    const QPointF inRadii((ALng - lng) / circleLng, (lat - ALat) / circleLat);
    return {.distance = std::round(std::hypot(inRadii.x(), inRadii.y()) * rad),
            .inside = isWithin(ALat, lat, circleLat) && isWithin(ALng, lng, circleLng),
            .offset = pulledOntoMap(inRadii * tg)};
}
