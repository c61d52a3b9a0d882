#pragma once

#include <QPointer>
#include <QQuickItem>

class SliderRow;

/// The track of a slider with a dot at each step, across the item's middle. The rows of a page
/// share one picture of it.
///
/// In C++, since a page has several sliders and each drew its track and dots with six rectangles,
/// each of which painted its own rounded corners.
class SliderScale : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SliderRow* row READ row WRITE setRow NOTIFY rowChanged REQUIRED)

public:
    explicit SliderScale(QQuickItem* parent = nullptr);

    SliderRow* row() const { return m_row; }
    void setRow(SliderRow* row);

signals:
    void rowChanged();

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QPointer<SliderRow> m_row;
};
