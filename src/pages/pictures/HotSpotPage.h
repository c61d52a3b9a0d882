#pragma once

#include "pages/PageView.h"
#include "pages/pictures/HotSpot.h"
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

    HotSpot* addSpot(HotSpot::Kind kind, const QRect& area, const QString& colour)
    {
        m_spots.append(new HotSpot(this, kind, ButCount() + 1, area, colour));
        m_model->append(m_spots.last());
        emit ButCountChanged();
        return m_spots.last();
    }

private:
    QList<HotSpot*> m_spots;
    GrowingList* const m_model = new GrowingList(this);
};
