#include "ui/picklist/FlowBox.h"

#include "ui/dialogs/DialogHost.h"
#include "ui/picklist/PickList.h"

FlowBox::FlowBox(View* parent, const QString& name, TextField* target)
    : View(parent, name)
    , AuswahlTarget(target)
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

void FlowBox::OpenListe()
{
    auto& list = MyRoot().dialogs().open<PickList>(m_auswahlDaten);
    list.onAnswer(this, [this](const QString& answer) { SelectListe(answer); });
}

void FlowBox::SelectListe(const QString& answer)
{
    AuswahlTarget->setText(PickList::applied(answer, AuswahlTarget->text()));
}
