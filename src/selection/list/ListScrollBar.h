#pragma once

#include "ui/tree/View.h"

/// `SB`. Its position is that of the list, and always lies between 0 and the maximum.
class ListScrollBar : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int position READ position NOTIFY changed)
    Q_PROPERTY(int maximum MEMBER m_maximum NOTIFY changed)

public:
    using View::View;

    int position() const { return m_position; }

    void setPosition(int position)
    {
        m_position = std::clamp(position, 0, m_maximum);
        emit changed();
    }

    /// For a new list, which starts at its top.
    void reset(int maximum)
    {
        m_maximum = std::max(maximum, 0);
        setPosition(0);
    }

    /// The thumb was dragged to this share of its way.
    Q_INVOKABLE void scroll(qreal share)
    {
        setPosition(int(std::clamp(share, 0.0, 1.0) * m_maximum));
    }

signals:
    void changed();

private:
    int m_position = 0;
    int m_maximum = 0;
};
