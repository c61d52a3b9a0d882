#pragma once

#include "ui/dialogs/DialogLayer.h"

#include <QPointer>

/// The root's `AlertSystem`: every question, notice and prompt is shown here.
class DialogHost : public DialogLayer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(DialogLayer* AlertSystem2 MEMBER AlertSystem2 CONSTANT)

public:
    DialogHost(View* parent, const QString& name);

    /// For the questions that a menu asks while it stays open. They vanish with the menu.
    DialogLayer* const AlertSystem2;

    /// Opens a question in place of the dialog shown. An awaited dialog is only put aside and
    /// comes back once the question is answered.
    PlainDialog& interrupt(const QString& label);

    /// Interrupts with the notice "ProtokollFehler", since work in the background can fail at any
    /// time. `text` says what went wrong and what to do next.
    PlainDialog& reportProblem(const QString& text);

    void close() override;

private:
    void setDialog(Dialog* dialog) override;

    /// The last one comes back first.
    QList<QPointer<Dialog>> m_putAside;
};
