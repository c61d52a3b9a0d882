/*
 * Lists the keys of the signing page, the position pages and two others. Position pages share the
 * key sets built first, which are joined per type.
 */
#include "binding/TypeCase.h"

QList<TypeCase> deviceCases()
{
    using enum TypeCase::Key::Use;
    using Keys = TypeCase::Keys;

    // The radius is shown inside a longer text, whose dash stands where no distance is known yet.
    const Keys target{{"GPSRadius", "GPSRange", Shown, "25", "- (SOLL: < 25)"},
                      {"GPSOkay", "GPSOkay", Stored}};
    const Keys lockedPosition{{"GPSLock", "CB", Stored, "true"},
                              {"GPSLat", "GPSLat", Stored, "51.25"},
                              {"GPSLng", "GPSLng", Stored, "-12.5"}};
    const Keys status{{"GPSStatus", "GPSStatus", Computed, "aktiv"}};

    // Type 112 has no keys at all, and the URL of type 118 shows nowhere.
    return {
        {14, {{"Sub", "SubText", Stored}, {"Signature", "Signature", Stored, "S;90;300,M;95;310"}}},

        {117, target + Keys{{"GPSLat", "GPSLat", Shown, "51.25", "-"}}},
        {126, target + lockedPosition},
        {123,
         status + Keys{{"GPSLat", "GPSLat", Computed, "-"}, {"GPSLng", "GPSLng", Computed, "-"}}},
        {127, status + lockedPosition},
        {112, {}},
        {118, {{"URL", ""}}},
    };
}
