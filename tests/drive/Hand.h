#pragma once

#include "platform/time/Clock.h"

#include <QList>
#include <QPointF>

class Tablet;
class View;

/// Works a Tablet with real touch and key events. Each gesture ends with the tablet settled.
class Hand
{
public:
    explicit Hand(Tablet& tablet);

    void touch(const View& view, Duration held = {});
    /// Taps a point of the window, with no pause between the taps.
    void tapAt(QPointF point, int count);
    /// Through points of the design, one for each frame of the application's time.
    void drag(const QList<QPointF>& points);
    void type(const QString& text);
    void press(Qt::Key key);

    // The phases of a gesture, for tests that look in between. Points are the window's.
    void down(QPointF point);
    void moveTo(QPointF point);
    void up();

private:
    Tablet& m_tablet;
    QPoint m_point;
};
