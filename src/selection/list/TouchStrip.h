#pragma once

#include "ui/widgets/Button.h"

/// `ScrollInv`: takes every touch on the rows. A finger that stays is a press of its row; one that
/// moves pages the list, and is no press any more.
class TouchStrip : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using View::View;

    /// `row` is the one under the finger, if there is one.
    Q_INVOKABLE void begin(qreal y, Button* row);
    Q_INVOKABLE void move(qreal y, Button* row);
    Q_INVOKABLE void end();
    Q_INVOKABLE void cancel();

signals:
    /// -1 towards the start of the list, 1 towards its end.
    void stepped(int direction);

private:
    int m_scrollStart = 0;
    Button* m_pressed = nullptr;
};
