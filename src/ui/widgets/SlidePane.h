#pragma once

#include "platform/time/Timer.h"
#include "ui/tree/View.h"

/// A list of equally high rows that follows the finger, glides on after a flick, and reports taps.
/// It knows only how many rows there are; SlidePaneItem builds those that are in sight.
class SlidePane : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(View* SlidePaneContent MEMBER SlidePaneContent CONSTANT)
    Q_PROPERTY(View* SlidePaneBut MEMBER SlidePaneBut CONSTANT)
    Q_PROPERTY(int Element MEMBER Element CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(int pressedRow READ pressedRow NOTIFY pressedRowChanged)

public:
    SlidePane(View* parent, const QString& name, int rowHeight);

    /// The rows in sight, and the layer that takes the touches.
    View* const SlidePaneContent = add<View>("SlidePaneContent");
    View* const SlidePaneBut = add<View>("SlidePaneBut");

    /// The height of a row.
    const int Element;

    int rowCount() const { return m_rowCount; }
    void setRowCount(int count);

    /// How far the list is scrolled, in pixels. It never leaves the rows.
    double position() const { return m_position; }
    void scrollTo(double position);

    /// The row, counted from 1, under a finger that may yet be tapping; otherwise 0.
    int pressedRow() const { return m_pressedRow; }

    Q_INVOKABLE void setHeight(double height);
    Q_INVOKABLE void scrollBy(double distance) { scrollTo(m_position + distance); }

    // `y` counts from the pane's top edge.
    Q_INVOKABLE void touchBegin(double y);
    Q_INVOKABLE void touchMove(double y);
    Q_INVOKABLE void touchEnd(double y);
    /// The finger has left the pane: like an end, but never a tap.
    Q_INVOKABLE void touchLeave();

signals:
    /// Counted from 1. A tap beside the rows gives a number that is no row's.
    void Clicked(int row);
    void rowCountChanged();
    void positionChanged();
    void pressedRowChanged();

private:
    int rowAt(double y) const;
    void setPressedRow(int row);
    void release(int y);
    void glide();

    Timer m_glideTimer;
    int m_rowCount = 0;
    double m_height = 0;
    double m_position = 0;
    int m_pressedRow = 0;

    bool m_touching = false;
    int m_startY = 0;
    int m_moveY = 0;
    Duration m_startTime{};
    Duration m_moveTime{};
    /// Pixels for each tick, in the finger's direction, and the divisor that brakes them.
    double m_moveSpeed = 0;
    double m_moveDev = 1;
    bool m_wasRunning = false;
    /// The list is being moved, by the finger or by a fast glide; a touch then only stops it.
    bool m_touchStarted = false;
};
