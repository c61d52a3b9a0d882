#pragma once

#include "ui/tree/View.h"

#include <QHash>
#include <QLine>

/// Records what a finger draws, as a text of points joined by ",". A point is "S;x;y;colour" at
/// the start of a stroke and "M;x;y;colour" after it, in whole pixels of the design.
class DrawingArea : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Signature NOTIFY SignatureChanged)

public:
    struct Segment {
        QLine line;
        int colour;
    };

    using View::View;

    QString Signature() const;
    /// Shows a stored drawing, as far as it can be read. The first new stroke replaces it.
    void setSignature(const QString& stored);
    /// The same, but new strokes are added to it, unless it is a single point.
    void continueSignature(const QString& stored);
    void NewSign() { setSignature({}); }

    /// Holds from the next stroke. With 0, as at first, points have no colour field.
    void setColour(int colour) { m_colour = colour; }

    /// The ink in the order of drawing. The list only grows, until wiped().
    const QList<Segment>& segments() const { return m_segments; }

    Q_INVOKABLE void StartPaint(QPointF position);
    Q_INVOKABLE void DoPaint(QPointF position);

signals:
    void SignatureChanged();
    void wiped();

private:
    void record(QChar kind, QPointF position);
    void movePen(const QString& point);

    QStringList m_signMem;
    /// Stands for the drawing, letter for letter, until a stroke is added.
    QString m_stored;
    int m_colour = 0;
    int m_strokeColour = 0;
    QList<Segment> m_segments;
    /// Where the pen of each colour stands.
    QHash<int, QPoint> m_pens;
};
