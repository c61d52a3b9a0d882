#pragma once

#include <QQuickItem>

class Button;

/// Hands the touches on its area to a button, as TouchArea does in QML. It draws nothing itself;
/// the items built on it say which button it serves.
class ButtonArea : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ButtonArea(QQuickItem* parent = nullptr);

    /// A whole tap, for screen readers.
    Q_INVOKABLE void tap();

protected:
    /// Null while the item has no view.
    virtual Button* button() const = 0;

private:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};
