#pragma once

#include "pages/PageView.h"
#include "pages/gps/TargetMap.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/Label.h"

#include <span>

class Location;

/// Shows where the device is, and on a target page whether that is where it should be.
class GpsPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* GPSLat MEMBER GPSLat CONSTANT)
    Q_PROPERTY(Label* GPSLng MEMBER GPSLng CONSTANT)
    Q_PROPERTY(Label* GPSStatus MEMBER GPSStatus CONSTANT)
    Q_PROPERTY(Label* GPSRange MEMBER GPSRange CONSTANT)
    Q_PROPERTY(TargetMap* GPSScreen MEMBER GPSScreen CONSTANT)
    Q_PROPERTY(CheckBox* CB MEMBER CB CONSTANT)
    Q_PROPERTY(Button* CBBut MEMBER CBBut CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString GPSOkay READ GPSOkay NOTIFY GPSOkayChanged)

public:
    struct Type {
        int typ;
        bool target;
        bool lock;
        bool storesPosition;
    };
    static std::span<const Type> types();

    GpsPage(const PageSetup& setup, const Type& type);
    ~GpsPage() override;

    const Type& type;
    Label* const GPSLat = add<Label>("GPSLat");
    Label* const GPSLng = add<Label>("GPSLng");
    Label* const GPSStatus = add<Label>("GPSStatus");
    // Each is null where the type lacks it.
    Label* const GPSRange = type.target ? add<Label>("GPSRange") : nullptr;
    TargetMap* const GPSScreen = type.target ? add<TargetMap>("GPSScreen") : nullptr;
    CheckBox* const CB = type.lock ? add<CheckBox>("CB") : nullptr;
    Button* const CBBut = type.lock ? add<Button>("CBBut") : nullptr;

    /// Starts a target page. Tick the lock box first.
    void Init(double lat, double lng, int rad, const QString& ok);
    /// Starts the sensor and shows this position until it reports one.
    void Init2(double lat = qQNaN(), double lng = qQNaN());

    /// What lies on the map is a member of the page, too.
    View* member(const QString& name) const override;

    bool isActive() const;
    QString GPSOkay() const { return m_okay; }

signals:
    void activeChanged();
    void GPSOkayChanged();

private:
    bool isLocked() const { return CB && CB->State(); }
    void showPosition(double lat, double lng);
    void setOkay(const QString& ok);
    void GPSStatusChange();
    void GPSUpdate(double ALat, double ALng);

    Location& m_geo;
    std::optional<TargetBox> m_box;
    QString m_okay;
};
