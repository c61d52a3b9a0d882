/*
 * Hands each bearing on to the target sign and the marker, which signal their changes.
 */
#include "pages/gps/TargetMap.h"

void TargetSign::show(bool inside)
{
    // The first call emits even for false, as an empty optional differs from both values; a
    // repeated result emits nothing.
    if (std::exchange(m_inside, inside) != inside)
        emit changed();
}

void MapMarker::moveTo(QPointF place)
{
    m_x = place.x();
    m_y = place.y();
    emit moved();
}

TargetMap::TargetMap(View* parent, const QString& name)
    : View(parent, name)
{
    GPSK->setVisible(false);
}

void TargetMap::show(const TargetBox::Bearing& bearing)
{
    constexpr QPointF offTheMap{-1000, -1000};
    Target->show(bearing.inside);
    GPSK->moveTo(bearing.inside ? offTheMap : bearing.offset);
    GPSK->setVisible(!bearing.inside);
}
