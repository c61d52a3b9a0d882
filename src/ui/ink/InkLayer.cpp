/*
 * Paints a drawing step by step onto a kept image. A changed signature requests a polish;
 * updatePolish() then draws the segments it hasn't seen and marks their surroundings dirty, and
 * paint() copies the image out. A wipe, a new origin or a new size drops the image and the
 * counter, so everything is drawn again.
 */
#include "ui/ink/InkLayer.h"

#include <QPainter>
#include <QQuickWindow>

void InkLayer::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    connect(this, &InkLayer::originChanged, this, &InkLayer::startOver);
    connect(m_area, &DrawingArea::wiped, this, &InkLayer::startOver);
    connect(m_area, &DrawingArea::SignatureChanged, this, &QQuickItem::polish);
    startOver();
}

void InkLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    startOver();
}

void InkLayer::startOver()
{
    m_sheet = {};
    m_segmentsSeen = 0;
    // An empty layer would cost every frame as much as a full one.
    setVisible(false);
    polish();
}

void InkLayer::updatePolish()
{
    if (!m_area || size().isEmpty())
        return;
    QList<QLineF> lines;
    // The counter also passes segments of other colours, so they aren't examined again at the next
    // polish.
    for (; m_segmentsSeen < m_area->segments().size(); ++m_segmentsSeen) {
        const DrawingArea::Segment& segment = m_area->segments()[m_segmentsSeen];
        if (segment.colour == m_colour)
            lines.append(QLineF(segment.line).translated(-m_origin));
    }
    if (lines.isEmpty())
        return;

    // The sheet is made with the first line to draw. At a ratio of 2, an item of 100 by 50 gets
    // 200 by 100 pixels.
    if (m_sheet.isNull()) {
        const qreal ratio = window()->effectiveDevicePixelRatio();
        m_sheet = QImage((size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_sheet.setDevicePixelRatio(ratio);
        m_sheet.fill(Qt::transparent);
        setVisible(true);
        update(boundingRect().toAlignedRect());
    }
    QPainter painter(&m_sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& line : lines) {
        painter.drawLine(line);
        const QRectF box = QRectF(line.p1(), line.p2()).normalized();
        // The margin takes in the thickness and round caps, which reach beyond the line's end
        // points.
        update((box + (QMarginsF() + m_penWidth)).toAlignedRect());
    }
}

void InkLayer::paint(QPainter* painter)
{
    painter->drawImage(QPointF(), m_sheet);
}
