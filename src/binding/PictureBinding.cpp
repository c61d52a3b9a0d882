/*
 * Binds the pages that work on a picture: areas to tap, markers to place and an overlay to draw.
 * Their pictures can come from the resource kit in the shared protocol state, and a placeholder
 * stands in when the kit is not enabled. Areas and markers are first registered on the page from
 * their stored texts; only then can areas get their captions or stored ticks.
 */
#include "binding/FamilyBindings.h"

#include "core/MainController.h"
#include "core/text/Numbers.h"
#include "core/text/Values.h"
#include "engine/ProtocolState.h"
#include "pages/pictures/AreaPage.h"
#include "pages/pictures/MarkerPage.h"
#include "pages/pictures/OverlayPage.h"

namespace binding {
namespace {

/// Returns whether there is a kit.
bool showKitPicture(const PageView& page, PagePicture& picture, const Element& PS)
{
    const ProtocolState& protocol = page.MyRoot().protocol;
    // A name with "Movie" in it is shown as a clip only if the kit has a size for it. Otherwise it
    // is treated as a still.
    const QString name = PS.text("ResBild");
    if (!protocol.ResKitEnabled)
        picture.showPlaceholder();
    else if (name.contains("Movie") && !protocol.ResKit.pictureSize(name).isEmpty())
        picture.showClip(protocol.ResKit.GetResKitMovieclip(name));
    else
        picture.showStill(protocol.ResKit, name);
    return protocol.ResKitEnabled;
}

/// A field of a text such as "26,106,356,366"; 0 if it is missing.
int coordinate(const QString& fields, int index)
{
    // Far off any page, and small enough to add up.
    constexpr int limit = 1'000'000;
    // A field of "5000000" becomes 1000000, and one of "-5000000" becomes -1000000.
    return std::clamp(numbers::whole(fields.section(',', index, index)), -limit, limit);
}

void registerAreas(AreaPage& page, const Element& PS)
{
    const QString stem = page.type.areaKey;
    const Element areas = PS.child(stem + "Areas");
    // The children give only the count. The entries are read by number, so they must run from 1 to
    // count without a gap.
    const qsizetype count = std::ssize(areas.children());
    for (int n = 1; n <= count; ++n) {
        // Four numbers and then a text: in "26,106,356,366,A" the last argument is "A".
        const QString area = areas.text(key(stem + "%1", n));
        page.RegisterButton(coordinate(area, 0), coordinate(area, 1), coordinate(area, 2),
                            coordinate(area, 3), area.section(',', 4, 4));
    }
}

} // namespace

void fill(AreaPage& page, const Element& PS)
{
    // The picture is set up first in any case, so types without areas still show it.
    if (!showKitPicture(page, *page.BildVorschau, PS) || !page.type.areas)
        return;
    registerAreas(page, PS);
    // Goes over the spots that registerAreas() has just created, so it must come second. Buttons
    // get a title and text; for the other kinds the stored state is replayed as a click. An
    // "RBGValue" of "3" clicks the radio area with number 3.
    for (HotSpot* area : page.spots()) {
        const int n = area->number;
        if (area->kind == HotSpot::ResButton) {
            const Element texts = PS.child("RBTexte");
            page.RegisterButtonText(texts.text(key("RBTitel%1", n)), texts.text(key("RBText%1", n)),
                                    n);
        } else if (area->kind == HotSpot::ResRadioButton
                       ? PS.text("RBGValue") == QString::number(n)
                       : values::StrBool(PS.child("CBValues").text(key("CB%1", n)))) {
            area->ButClicked();
        }
    }
}

void readBack(const AreaPage& page, Element& PS)
{
    // Without a kit there are no areas, and what is stored stays.
    if (page.spots().isEmpty())
        return;
    if (page.type.areas == HotSpot::ResRadioButton)
        PS.set("RBGValue", QString::number(page.RBGroupValue()));
    if (page.type.areas == HotSpot::ResCheckButton) {
        // The group must exist before child() fetches it for the ticks.
        if (!PS.has("CBValues"))
            PS.set("CBValues", {});
        Element ticks = PS.child("CBValues");
        for (const HotSpot* area : page.spots())
            storeTick(ticks, key("CB%1", area->number), *area);
    }
}

void fill(MarkerPage& page, const Element& PS)
{
    // The result of showKitPicture() is not needed here: markers are restored even without a kit.
    if (page.Foto1)
        restorePhoto(PS, *page.Foto1);
    else
        showKitPicture(page, *page.BildVorschau, PS);
    page.ButColor = PS.text("ButColor");
    // Splitting an empty text would still give one empty point, and so a marker at 0,0.
    // "10,20;30,40" gives two markers.
    if (const QString points = PS.text("Points"); points.size() >= 2) {
        for (const QString& point : points.split(';'))
            page.RegisterNewBut(coordinate(point, 0), coordinate(point, 1));
    }
}

void readBack(const MarkerPage& page, Element& PS)
{
    if (page.Foto1)
        storePhotos(PS, {page.Foto1});
    QStringList points;
    // Hidden markers are left out, so they do not come back at the next fill(). With none visible
    // the text is empty, which fill() skips.
    for (const HotSpot* marker : page.spots()) {
        if (marker->isVisible())
            points.append(QString("%1,%2").arg(marker->x).arg(marker->y));
    }
    PS.set("Points", points.join(';'));
}

void fill(OverlayPage& page, const Element& PS)
{
    const ProtocolState& protocol = page.MyRoot().protocol;
    if (!page.type.fromKit)
        page.Init(PS.text("URL"), PS.text("Overlay"));
    else if (protocol.ResKitEnabled)
        page.SetResBild(protocol.ResKit, PS.text("ResBild"), PS.text("Overlay"));
    else
        page.BildVorschau->showPlaceholder();
}

void readBack(const OverlayPage& page, Element& PS)
{
    // An overlay on a kit picture is stored only if the page is editable; without a kit picture it
    // is stored each time.
    if (!page.type.fromKit || page.isEditable())
        PS.set("Overlay", page.Overlay());
}

} // namespace binding
