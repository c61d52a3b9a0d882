#pragma once

#include "ui/tree/View.h"

/// Something to touch. It knows whether a finger is on it and reports the phases of a touch.
/// A fixed caption belongs into the QML file; `text` and `role` are for those chosen at run time.
class Button : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(Role role READ role CONSTANT)

public:
    enum Role { Plain, Primary, Destructive };
    Q_ENUM(Role)

    Button(View* parent, const QString& name, const QString& text = {}, Role role = Plain);

    QString text() const { return m_text; }
    Role role() const { return m_role; }
    bool isDown() const { return m_down; }

    Q_INVOKABLE void press();
    /// The finger was lifted on the button.
    Q_INVOKABLE void release();
    /// The finger slid off, or its touch became a drag of something else.
    Q_INVOKABLE void cancel();

signals:
    void downChanged();
    void pressed();
    /// The touch is over, in whichever way.
    void released();
    /// A completed tap.
    void clicked();

private:
    const QString m_text;
    const Role m_role;
    bool m_down = false;
};
