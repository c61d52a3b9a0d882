#pragma once

#include "ui/ink/DrawingArea.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

/// Draws the strokes of one colour of a DrawingArea. Each segment is painted once, onto a sheet
/// that is kept, so a move costs the same however much has been drawn before.
class InkLayer : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawingArea* area MEMBER m_area REQUIRED)
    /// Where this item's corner lies in the design.
    Q_PROPERTY(QPointF origin MEMBER m_origin NOTIFY originChanged REQUIRED)
    /// The colour field of the points to draw; 0 for points without one.
    Q_PROPERTY(int colour MEMBER m_colour)
    Q_PROPERTY(QColor penColor MEMBER m_penColor REQUIRED)
    Q_PROPERTY(qreal penWidth MEMBER m_penWidth REQUIRED)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void paint(QPainter* painter) override;

signals:
    void originChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void startOver();

    QPointer<DrawingArea> m_area;
    QPointF m_origin;
    int m_colour = 0;
    QColor m_penColor;
    qreal m_penWidth = 1;

    QImage m_sheet;
    qsizetype m_segmentsSeen = 0;
};
