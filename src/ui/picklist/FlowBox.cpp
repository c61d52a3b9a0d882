/*
 * Opens a pick list for a text field and writes the result back into it. setAuswahlDaten() stores
 * the options and shows or hides the box, a click hands them to a new PickList, and SelectListe()
 * lets PickList::applied() work out the new text from the answer.
 */
#include "ui/picklist/FlowBox.h"

#include "ui/dialogs/DialogHost.h"
#include "ui/picklist/PickList.h"

FlowBox::FlowBox(View* parent, const QString& name, TextField* target)
    : View(parent, name)
    , m_target(target)
{
    setVisible(false);
    connect(But, &Button::clicked, this, &FlowBox::OpenListe);
}

void FlowBox::setAuswahlDaten(const QString& options)
{
    m_auswahlDaten = options;
    emit AuswahlDatenChanged();
    setVisible(!options.isEmpty());
}

QString FlowBox::AuswahlTarget() const
{
    QStringList path;
    // Climbs from the field up to the page, which is left out, prepending so that the outermost
    // name comes first. Views without a name add no part.
    for (const QObject* view = m_target; view && !view->inherits("PageView"); view = view->parent())
        path.prepend(view->objectName());
    path.removeAll(QString());
    return "PTY." + path.join('.');
}

void FlowBox::OpenListe()
{
    auto& list = MyRoot().dialogs().open<PickList>(m_auswahlDaten);
    list.onAnswer(this, [this](const QString& answer) { SelectListe(answer); });
}

void FlowBox::SelectListe(const QString& answer)
{
    // A field that the template locks keeps its text, whichever way it is offered a new one.
    if (m_target->isReadOnly())
        return;
    m_target->setText(PickList::applied(answer, m_target->text()));
}
