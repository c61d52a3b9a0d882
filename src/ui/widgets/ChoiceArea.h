#pragma once

#include "ui/widgets/Choice.h"

#include <QPointer>
#include <QQuickItem>

/// The touch target of a radio button, a check box or a picture's area: it hands the touches on its
/// area to the view's button, as TouchArea does for a plain one, and draws nothing itself.
class ChoiceArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Choice* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    explicit ChoiceArea(QQuickItem* parent = nullptr);

    Choice* view() const { return m_view; }
    void setView(Choice* view);

    /// A whole tap, for screen readers.
    Q_INVOKABLE void tap();

signals:
    void viewChanged();

protected:
    /// The view's state or its button's has changed.
    virtual void faceChanged() {}

private:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    QPointer<Choice> m_view;
};
