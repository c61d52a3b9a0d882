/*
 * Binds the location pages, whose type decides what they start from: a target with a radius, a
 * stored position that can be locked, or nothing.
 */
#include "binding/FamilyBindings.h"

#include "core/text/Numbers.h"
#include "core/text/Values.h"
#include "pages/gps/GpsPage.h"

namespace binding {

void fill(GpsPage& page, const Element& PS)
{
    if (page.CB && values::StrBool(PS.text("GPSLock")))
        page.CB->ButClicked();

    if (page.type.target) {
        page.Init(numbers::read(PS.text("GPSLat")), numbers::read(PS.text("GPSLng")),
                  numbers::whole(PS.text("GPSRadius")), PS.text("GPSOkay"));
    } else if (page.type.lock) {
        // Read as 0, an empty key would be recorded as a place where the device has never been.
        const auto stored = [&](const QString& key) {
            // Blanks count as empty, so " " gives NaN, while a stored "0" stays a real coordinate.
            return PS.text(key).trimmed().isEmpty() ? qQNaN() : numbers::read(PS.text(key));
        };
        page.Init2(stored("GPSLat"), stored("GPSLng"));
    } else {
        page.Init2();
    }
}

void readBack(const GpsPage& page, Element& PS)
{
    // GPSStatus and GPSOkay exclude each other, whereas the position and the lock are stored
    // independently of that choice.
    if (!page.type.target)
        PS.set("GPSStatus", page.GPSStatus->text());
    if (page.type.storesPosition) {
        PS.set("GPSLat", page.GPSLat->text());
        PS.set("GPSLng", page.GPSLng->text());
    }
    if (page.type.target)
        PS.set("GPSOkay", page.GPSOkay());
    if (page.CB)
        storeTick(PS, "GPSLock", *page.CB);
}

} // namespace binding
