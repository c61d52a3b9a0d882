#pragma once

#include "pages/gps/TargetBox.h"
#include "ui/tree/View.h"

/// The `GPSScreen`: the target, which shows whether the device is inside, and the marker `GPSK`.
class TargetMap : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int tg READ tg CONSTANT)
    Q_PROPERTY(QPointF reach READ reach CONSTANT)
    Q_PROPERTY(bool located READ isLocated NOTIFY bearingChanged)
    Q_PROPERTY(bool inside READ isInside NOTIFY bearingChanged)
    Q_PROPERTY(QPointF GPSK READ GPSK NOTIFY bearingChanged)

public:
    using View::View;

    static int tg() { return TargetBox::tg; }
    static QPointF reach() { return TargetBox::reach; }

    bool isLocated() const { return m_bearing.has_value(); }
    bool isInside() const { return m_bearing && m_bearing->inside; }
    /// Counted from the middle of the map. The marker is shown only while the device is outside.
    QPointF GPSK() const { return m_bearing ? m_bearing->offset : QPointF(); }

    void show(const TargetBox::Bearing& bearing)
    {
        m_bearing = bearing;
        emit bearingChanged();
    }

signals:
    void bearingChanged();

private:
    std::optional<TargetBox::Bearing> m_bearing;
};
