#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/TextField.h"

/// The button beside a text field that fills it from a pick list. Hidden while it has no options.
class FlowBox : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Button* But MEMBER But CONSTANT)
    Q_PROPERTY(QString AuswahlDaten MEMBER m_auswahlDaten NOTIFY AuswahlDatenChanged)
    Q_PROPERTY(QString AuswahlTarget READ AuswahlTarget CONSTANT)

public:
    FlowBox(View* parent, const QString& name, TextField* target);

    Button* const But = add<Button>("But");

    /// The options, joined by "~".
    void setAuswahlDaten(const QString& options);
    /// The member path of the field, such as "PTY.Z2.TXT".
    QString AuswahlTarget() const;

signals:
    void AuswahlDatenChanged();

private:
    void OpenListe();
    void SelectListe(const QString& answer);

    TextField* const m_target;
    QString m_auswahlDaten;
};
