#pragma once

#include "ui/widgets/Button.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>

/// Hands the touches on its area to a button, as TouchArea does in QML. It draws nothing itself;
/// the items built on it say which button it serves.
///
/// Screen readers learn what it is only while one listens: the items that describe it to them cost
/// more than the button itself, and a page has dozens of buttons. A page made while a screen
/// reader listens describes all of its buttons.
class ButtonArea : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    /// What the button does or chooses, for screen readers.
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)

public:
    explicit ButtonArea(QQuickItem* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

public slots:
    /// A whole tap, for screen readers.
    void tap();

signals:
    void captionChanged();

protected:
    /// Null while the item has no view.
    virtual Button* button() const = 0;
    /// Is shown while `shown` is, and has faceChanged() called when `pressed` goes down or up.
    /// Either may be null.
    void follow(View* shown, Button* pressed);
    /// The button has gone down or up, or the view that the item shows has changed.
    virtual void faceChanged() {}
    /// What screen readers are told, with the caption as its name; NoRole tells them nothing.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::NoRole; }
    /// Whether a check box or radio button is checked, for screen readers.
    virtual bool isChecked() const { return false; }
    /// Tells a listening screen reader what the item now is.
    void describe();

    void componentComplete() override;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    QPointer<View> m_shown;
    QPointer<Button> m_pressed;
    QString m_caption;
    /// Qt Quick's description of the item for screen readers, once it has one, whose press it
    /// follows.
    QPointer<QObject> m_accessible;
};

/// A ButtonArea whose view is the button itself.
class PlainButtonArea : public ButtonArea
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Button* view READ view WRITE setView NOTIFY viewChanged REQUIRED)

public:
    using ButtonArea::ButtonArea;

    Button* view() const { return m_view; }
    void setView(Button* view);

signals:
    void viewChanged();

private:
    Button* button() const override { return m_view; }

    QPointer<Button> m_view;
};
