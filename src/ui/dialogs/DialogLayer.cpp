/*
 * Looks up a dialog by its label, and announces each change of the one shown through `setDialog`,
 * which a subclass can extend.
 */
#include "ui/dialogs/DialogLayer.h"

DialogLayer::DialogLayer(View* parent, const QString& name, std::span<const PlainDialogType> table)
    : View(parent, name)
    , m_table(table)
{
}

QString DialogLayer::label() const
{
    return m_dialog ? m_dialog->label() : "Aus";
}

PlainDialog& DialogLayer::open(const QString& label)
{
    const auto type = std::ranges::find(m_table, label, &PlainDialogType::label);
    // An unknown label is a programming error, not a state to handle.
    if (type == m_table.end())
        throw std::logic_error("there is no dialog " + label.toStdString());
    return open<PlainDialog>(*type);
}

void DialogLayer::close()
{
    if (m_dialog)
        m_dialog->close();
}

void DialogLayer::setDialog(Dialog* dialog)
{
    m_dialog = dialog;
    emit dialogChanged();
}

void DialogLayer::release(const Dialog* dialog)
{
    // By now another dialog may have taken the place; that one must stay.
    if (m_dialog == dialog)
        setDialog(nullptr);
}
