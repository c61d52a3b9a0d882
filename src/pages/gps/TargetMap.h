#pragma once

#include "pages/gps/TargetBox.h"
#include "ui/tree/View.h"

/// The `Target` in the middle of the map. Its `State` is whether the device is inside.
class TargetSign : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool located READ isLocated NOTIFY changed)
    Q_PROPERTY(bool State READ State NOTIFY changed)

public:
    using View::View;

    bool isLocated() const { return m_inside.has_value(); }
    bool State() const { return m_inside.value_or(false); }
    void show(bool inside);

signals:
    void changed();

private:
    std::optional<bool> m_inside;
};

/// The marker `GPSK`, in pixels from the middle of the map.
class MapMarker : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double x MEMBER m_x NOTIFY moved)
    Q_PROPERTY(double y MEMBER m_y NOTIFY moved)

public:
    using View::View;

    void moveTo(QPointF place);

signals:
    void moved();

private:
    double m_x = 0;
    double m_y = 0;
};

/// The `GPSScreen`. Its marker is in sight only while the device is outside the target.
class TargetMap : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int tg READ tg CONSTANT)
    Q_PROPERTY(QPointF reach READ reach CONSTANT)
    Q_PROPERTY(TargetSign* Target MEMBER Target CONSTANT)
    Q_PROPERTY(MapMarker* GPSK MEMBER GPSK CONSTANT)

public:
    TargetMap(View* parent, const QString& name);

    TargetSign* const Target = add<TargetSign>("Target");
    MapMarker* const GPSK = add<MapMarker>("GPSK");

    static int tg() { return TargetBox::tg; }
    static QPointF reach() { return TargetBox::reach; }

    void show(const TargetBox::Bearing& bearing);
};
