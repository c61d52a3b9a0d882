#include "ui/dialogs/DialogHost.h"

#include "ui/dialogs/DialogTables.h"

DialogHost::DialogHost(View* parent, const QString& name)
    : DialogLayer(parent, name, hostDialogs())
    , AlertSystem2(add<DialogLayer>("AlertSystem2", nestedDialogs()))
{
}

PlainDialog& DialogHost::interrupt(const QString& label)
{
    Dialog* awaited = dialog() && dialog()->traits().awaited ? dialog() : nullptr;
    if (awaited) {
        setDialog(nullptr);
        awaited->setVisible(false);
    }
    PlainDialog& question = open(label);
    m_putAside = awaited;
    question.onAnswer(this, [this] {
        if (Dialog* returning = std::exchange(m_putAside, nullptr)) {
            returning->setVisible(true);
            setDialog(returning);
        }
    });
    return question;
}

PlainDialog& DialogHost::reportProblem(const QString& text)
{
    PlainDialog& notice = open("ProtokollFehler");
    notice.body->setText(text);
    return notice;
}

void DialogHost::close()
{
    if (Dialog* dropped = std::exchange(m_putAside, nullptr))
        dropped->close();
    DialogLayer::close();
}

void DialogHost::setDialog(Dialog* dialog)
{
    AlertSystem2->close();
    if (dialog && dialog->traits().stopsLoading)
        MyRoot().stopLoading();
    DialogLayer::setDialog(dialog);
}
