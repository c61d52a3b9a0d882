/*
 * Creates numbered spots and places them over the scaled picture. The stored rectangles never
 * change; a new picture size only recomputes where the spots are shown.
 */
#include "pages/pictures/HotSpotPage.h"

HotSpot* HotSpotPage::addSpot(HotSpot::Kind kind, const QRect& area, const QString& colour)
{
    // The number is taken before the spot is appended, so it is the list index plus one, which
    // AreaPage relies on.
    auto* spot = new HotSpot(this, kind, ButCount() + 1, area, colour);
    spot->setShown(shownArea(*spot));
    m_spots.append(spot);
    m_model->append(spot);
    emit ButCountChanged();
    return spot;
}

void HotSpotPage::followScaleOf(const PagePicture& picture)
{
    connect(&picture, &PagePicture::sizeChanged, this, [this, &picture] {
        m_scale = picture.scale();
        for (HotSpot* spot : std::as_const(m_spots))
            spot->setShown(shownArea(*spot));
    });
    m_scale = picture.scale();
}

QRectF HotSpotPage::shownArea(const HotSpot& spot) const
{
    // At scale 0.5 the page point 126,196 lies 100,100 from the origin and is shown at 76,146.
    const auto shown = [this](QPointF point) {
        return pictureOrigin + (point - pictureOrigin) * m_scale;
    };
    const QRectF own(spot.x, spot.y, spot.width, spot.height);
    if (spot.kind != HotSpot::ResFlashButton)
        return {shown(own.topLeft()), shown(own.bottomRight())};
    // A marker keeps its size, which the finger needs: only the point that it marks moves.
    const QPointF aim = own.topLeft() + HotSpot::markerAim;
    return own.translated(shown(aim) - aim);
}
