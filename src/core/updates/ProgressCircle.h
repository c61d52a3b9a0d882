#pragma once

#include "ui/tree/View.h"

/// A ring with 101 positions: 1 is empty, 101 full.
class ProgressCircle : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int position MEMBER m_position NOTIFY positionChanged)

public:
    using View::View;

    /// An unknown total, which is 0, leaves the ring empty.
    void setProgress(qint64 done, qint64 total)
    {
        m_position = 1 + (total > 0 ? int(std::min(done, total) * 100 / total) : 0);
        emit positionChanged();
    }

signals:
    void positionChanged();

private:
    int m_position = 1;
};
