#include "pages/pictures/MarkerPage.h"

namespace {

constexpr QSize markerSize{76, 76};
/// From a marker's corner to the point that was tapped.
constexpr QPoint markerAim{37, 39};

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
        return;
    }
    Foto1 = add<FotoCam>("Foto1", protocolFolder());
    m_markings = add<DrawingArea>("markings");
    connect(Foto1, &FotoCam::changed, this, [this] { m_markings->setSignature(Foto1->Overlay()); });
}

void MarkerPage::RegisterNewBut(int x, int y)
{
    HotSpot* marker = addSpot(HotSpot::ResFlashButton, {{x, y}, markerSize}, ButColor);
    connect(marker, &HotSpot::RBClicked, this, [marker] { marker->setVisible(false); });
}

void MarkerPage::NewBut()
{
    const QPoint corner = pictureOrigin + QPoint(int(m_aim.x()), int(m_aim.y())) - markerAim;
    RegisterNewBut(corner.x(), corner.y());
}
