#pragma once

#include "ui/widgets/Choice.h"

#include <QColor>
#include <QRect>

/// A tinted tap area or a marker over a picture. It reacts as soon as the finger comes down.
class HotSpot : public Choice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Kind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(int x MEMBER x CONSTANT)
    Q_PROPERTY(int y MEMBER y CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
    Q_PROPERTY(QRectF shown READ shown NOTIFY shownChanged)

public:
    /// An option, a box, an area that only reports, and a marker.
    enum Kind { ResRadioButton, ResCheckButton, ResButton, ResFlashButton };
    Q_ENUM(Kind)

    /// From a marker's corner to the point that it marks.
    static constexpr QPoint markerAim{37, 39};

    /// `area` is in the page's coordinates. `colour` is a number, decimal or with "0x"; whatever
    /// is none gives black.
    HotSpot(View* parent, Kind kind, int number, const QRect& area, const QString& colour);

    const Kind kind;
    const int number;
    // Where it is stored: on the page, over the picture at its own size.
    const int x;
    const int y;
    const int width;
    const int height;
    const QColor tint;

    /// Where it is on the page, over the picture as it is shown.
    QRectF shown() const { return m_shown; }
    void setShown(const QRectF& shown);

    void ButClicked() override;

signals:
    /// An option reports only before it becomes the chosen one, and a box never.
    void RBClicked();
    void shownChanged();

private:
    QRectF m_shown;
};
