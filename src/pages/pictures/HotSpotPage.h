#pragma once

#include "pages/PageView.h"
#include "pages/pictures/HotSpot.h"
#include "pages/pictures/PagePicture.h"
#include "ui/tree/GrowingList.h"

/// A page that lays the hot spots `R1`, `R2` and so on over a picture.
class HotSpotPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QObject* spotModel READ spotModel CONSTANT)
    Q_PROPERTY(int ButCount READ ButCount NOTIFY ButCountChanged)

public:
    /// All that were made. A marker that has been removed stays here, hidden.
    const QList<HotSpot*>& spots() const { return m_spots; }
    int ButCount() const { return int(m_spots.size()); }
    QObject* spotModel() const { return m_model; }

signals:
    void ButCountChanged();

protected:
    using PageView::PageView;

    /// Where the picture starts on the page.
    static constexpr QPoint pictureOrigin{26, 96};

    HotSpot* addSpot(HotSpot::Kind kind, const QRect& area, const QString& colour);

    /// Spots are stored in the picture's own coordinates, so that the PDF can place them, and go
    /// where the picture is shown, however much it is shrunk to fit.
    void followScaleOf(const PagePicture& picture);
    /// A point of the picture as it is shown, in the picture's own coordinates.
    QPointF unscaled(QPointF shown) const { return shown / m_scale; }

private:
    QRectF shownArea(const HotSpot& spot) const;

    QList<HotSpot*> m_spots;
    GrowingList* const m_model = new GrowingList(this);
    qreal m_scale = 1;
};
