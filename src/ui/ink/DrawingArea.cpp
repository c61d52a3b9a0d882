/*
 * Keeps a drawing in two forms: as text points for saving and as line segments for display. New
 * strokes and stored texts both pass through movePen(), which builds the segments. A stored text
 * is handed back unchanged until a stroke begins; from then on the recorded points are the
 * drawing.
 */
#include "ui/ink/DrawingArea.h"

#include <QRegularExpression>

QString DrawingArea::Signature() const
{
    return m_stored.isEmpty() ? m_signMem.join(',') : m_stored;
}

void DrawingArea::setSignature(const QString& stored)
{
    m_stored = stored;
    m_signMem.clear();
    m_segments.clear();
    m_pens.clear();
    emit wiped();
    for (const QString& point : stored.split(','))
        movePen(point);
    emit SignatureChanged();
}

void DrawingArea::continueSignature(const QString& stored)
{
    setSignature(stored);
    if (!stored.contains(','))
        return;
    // setSignature() has just emptied this list. Filling it keeps StartPaint() from wiping the
    // stored ink; fields after the fourth are dropped.
    for (const QString& point : stored.split(','))
        m_signMem.append(point.section(';', 0, 3));
}

void DrawingArea::StartPaint(QPointF position)
{
    if (m_signMem.isEmpty())
        NewSign();
    m_stored.clear();
    m_strokeColour = m_colour;
    record('S', position);
}

void DrawingArea::DoPaint(QPointF position)
{
    // Another finger may have wiped the area in the middle of the stroke.
    if (m_signMem.isEmpty())
        StartPaint(position);
    else
        record('M', position);
}

void DrawingArea::record(QChar kind, QPointF position)
{
    QString point = QString("%1;%2;%3").arg(kind).arg(int(position.x())).arg(int(position.y()));
    if (m_strokeColour != 0)
        point += ';' + QString::number(m_strokeColour);
    m_signMem.append(point);
    movePen(point);
    emit SignatureChanged();
}

void DrawingArea::movePen(const QString& point)
{
    static const QRegularExpression form(R"(^([SM]);(-?\d{1,5});(-?\d{1,5})(?:;(\d))?(?:;|$))");
    const QRegularExpressionMatch fields = form.match(point);
    if (!fields.hasMatch())
        return;
    const QPoint position(fields.capturedView(2).toInt(), fields.capturedView(3).toInt());
    const int colour = fields.capturedView(4).toInt();
    // "S;10;20" then "M;15;20" gives a segment from (10,20) to (15,20) in colour 0. An "M" whose
    // colour has no pen yet just places it.
    if (fields.capturedView(1) == u"M" && m_pens.contains(colour))
        m_segments.append({{m_pens[colour], position}, colour});
    m_pens[colour] = position;
}
