#pragma once

#include "ui/tree/View.h"

/// `BalkenStep`: how far the protocol has come. Hidden until a page is shown.
class ProgressBar : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int width READ width NOTIFY widthChanged)
    Q_PROPERTY(int fullWidth MEMBER fullWidth CONSTANT)

public:
    static constexpr int fullWidth = 666;

    ProgressBar(View* parent, const QString& name)
        : View(parent, name)
    {
        setVisible(false);
    }

    int width() const { return m_width; }

    void show(int PageIndex, int PageCount)
    {
        m_width = int(qint64(fullWidth) * PageIndex / PageCount);
        emit widthChanged();
        setVisible(true);
    }

signals:
    void widthChanged();

private:
    int m_width = 0;
};
