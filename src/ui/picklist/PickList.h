#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/RadioGroup.h"

/// The dialog "AuswahlBut": ready-made texts for a field. It answers with the option itself
/// (replace), "SsS" or "CcC" before it (append), "XxX" (clear) or the empty text (cancel).
class PickList : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList options MEMBER m_options CONSTANT)
    /// An option's text as it is shown, hyphenated.
    Q_PROPERTY(QVariantList optionTexts MEMBER m_optionTexts CONSTANT)
    Q_PROPERTY(QVariantList modes MEMBER m_modes CONSTANT)
    Q_PROPERTY(QVariantList modeAreas MEMBER m_modeAreas CONSTANT)
    Q_PROPERTY(Button* AWBut1 MEMBER AWBut1 CONSTANT)
    Q_PROPERTY(Button* ButAuswahlCancel MEMBER ButAuswahlCancel CONSTANT)
    Q_PROPERTY(QString AuswahlDaten MEMBER AuswahlDaten CONSTANT)
    Q_PROPERTY(int AWRBGroupValue READ AWRBGroupValue NOTIFY AWRBGroupValueChanged)

public:
    PickList(DialogLayer* layer, const QString& AuswahlDaten);

    /// The options, joined by "~".
    const QString AuswahlDaten;
    /// Holds the option buttons, which are named by their index.
    View* const D = add<View>("D");
    Button* const AWBut1 = add<Button>("AWBut1", "Feld leeren");
    Button* const ButAuswahlCancel = add<Button>("ButAuswahlCancel", "Abbrechen");

    int AWRBGroupValue() const { return m_mode->value(); }

    /// What an answer makes of a field's text.
    static QString applied(const QString& answer, const QString& text);

signals:
    void AWRBGroupValueChanged();

private:
    const ViewList<RadioButton> m_modes = addNumbered<RadioButton>("AWRB%1", 3);
    const ViewList<Button> m_modeAreas = addNumbered<Button>("AWRBBut%1", 3);
    RadioGroup* const m_mode = new RadioGroup(this, m_modes, m_modeAreas);
    ViewList<Button> m_options;
    ViewList<Label> m_optionTexts;
};
