#pragma once

#include "platform/time/Timer.h"
#include "ui/widgets/TextField.h"

/// The field `IDNR`, which takes digits only. A scanner types into it like a keyboard, so it keeps
/// the focus: three seconds after it has lost it, or after the last key typed elsewhere, it is
/// back, and so it is as soon as a dialog has closed.
class ItemNumberField : public TextField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ItemNumberField(View* parent, const QString& name);

    void edit(const QString& text) override;

signals:
    /// Enter empties the field but keeps the number, so that another Enter counts the item again.
    void entered(const QString& number);

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void KeyPressed(int key);
    void GetFocusBack();
    void GetFocusBack1();
    void followDialogs();

    /// The last content that was accepted.
    QString m_idnrStr;
    Timer m_focusBack;
    bool m_behindDialog = false;
};
