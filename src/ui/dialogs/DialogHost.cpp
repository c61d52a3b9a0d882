/*
 * Adds two things to a plain layer: awaited dialogs can be put aside and brought back, and a
 * nested layer closes whenever the main dialog changes.
 */
#include "ui/dialogs/DialogHost.h"

#include "ui/dialogs/DialogTables.h"

DialogHost::DialogHost(View* parent, const QString& name)
    : DialogLayer(parent, name, hostDialogs())
    , AlertSystem2(add<DialogLayer>("AlertSystem2", nestedDialogs()))
{
}

PlainDialog& DialogHost::interrupt(const QString& label)
{
    // Taken out before `open`, which calls `close` and would otherwise close everything put aside.
    auto putAside = std::exchange(m_putAside, {});
    if (Dialog* awaited = dialog(); awaited && awaited->traits().awaited) {
        putAside += awaited;
        // Detached from the layer, so that `open` does not close it either.
        setDialog(nullptr);
        awaited->setVisible(false);
    }
    PlainDialog& question = open(label);
    m_putAside = putAside;
    question.onAnswer(this, [this] {
        // The pointer is null if the dialog was deleted meanwhile; then nothing comes back.
        if (Dialog* returning = m_putAside.isEmpty() ? nullptr : m_putAside.takeLast()) {
            returning->setVisible(true);
            setDialog(returning);
        }
    });
    return question;
}

PlainDialog& DialogHost::reportProblem(const QString& text)
{
    PlainDialog& notice = interrupt("ProtokollFehler");
    notice.body->setText(text);
    return notice;
}

void DialogHost::close()
{
    for (Dialog* dropped : std::exchange(m_putAside, {})) {
        if (dropped)
            dropped->close();
    }
    DialogLayer::close();
}

void DialogHost::setDialog(Dialog* dialog)
{
    AlertSystem2->close();
    if (dialog && dialog->traits().stopsLoading)
        MyRoot().stopLoading();
    DialogLayer::setDialog(dialog);
}
