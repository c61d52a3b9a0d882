/*
 * Turns taps into markers over a picture of the kit or a photo. aimAt() has to run before the
 * click on ButMain is handled, since NewBut() works from the point it stored.
 */
#include "pages/pictures/MarkerPage.h"

namespace {

constexpr QSize markerSize{76, 76};

} // namespace

std::span<const MarkerPage::Type> MarkerPage::types()
{
    static constexpr Type table[] = {{.typ = 76, .photo = false}, {.typ = 77, .photo = true}};
    return table;
}

MarkerPage::MarkerPage(const PageSetup& setup, const Type& type)
    : HotSpotPage(setup)
{
    connect(ButMain, &Button::clicked, this, &MarkerPage::NewBut);
    if (!type.photo) {
        BildVorschau = add<PagePicture>("BildVorschau");
        followScaleOf(*BildVorschau);
        return;
    }
    Foto1 = add<FotoCam>("Foto1", protocolFolder());
    m_markings = add<DrawingArea>("markings");
    connect(Foto1, &FotoCam::changed, this, [this] { m_markings->setSignature(Foto1->Overlay()); });
}

void MarkerPage::RegisterNewBut(int x, int y)
{
    HotSpot* marker = addSpot(HotSpot::ResFlashButton, {{x, y}, markerSize}, ButColor);
    // The marker is hidden, not deleted, so the numbers of the others still match their places in
    // the list.
    connect(marker, &HotSpot::RBClicked, this, [marker] { marker->setVisible(false); });
}

void MarkerPage::NewBut()
{
    // At scale 0.5 a tap at 50,50 becomes 100,100 in the picture and gives the corner 89,157. Over
    // a photo the scale stays 1.
    const QPointF aim = unscaled(m_aim);
    const QPoint corner = pictureOrigin + QPoint(int(aim.x()), int(aim.y())) - HotSpot::markerAim;
    RegisterNewBut(corner.x(), corner.y());
}
