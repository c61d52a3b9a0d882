/*
 * Offers texts as buttons and packs the choice into a single string. The radio group decides which
 * marker goes before the chosen option, and applied() reads that marker to replace, extend or
 * clear a field's text, so both must use the same constants.
 */
#include "ui/picklist/PickList.h"

namespace {

const QString afterBlank = "SsS";
const QString afterComma = "CcC";
const QString clearField = "XxX";

} // namespace

PickList::PickList(DialogLayer* layer, const QString& AuswahlDaten)
    : Dialog(layer, "AuswahlBut", {.stopsLoading = false})
    , AuswahlDaten(AuswahlDaten)
{
    // Splitting an empty text gives a list with one empty entry, which would become a blank
    // button.
    const QStringList Daten = AuswahlDaten.isEmpty() ? QStringList() : AuswahlDaten.split('~');
    for (const QString& option : Daten) {
        m_options.append(new Button(D, QString::number(m_options.size()), option));
        m_optionTexts.append(new Label(m_options.last(), "ButLabel"));
        m_optionTexts.last()->setText(option);
        connect(m_options.last(), &Button::clicked, this, [this, option] {
            // Modes count from 1: option "ok" answers "ok" in mode 1, "SsSok" in mode 2 and
            // "CcCok" in mode 3, which applied() turns into "old, ok" for a field holding "old".
            const QString prefixes[] = {{}, afterBlank, afterComma};
            answerAndClose(prefixes[AWRBGroupValue() - 1] + option);
        });
    }
    connect(AWBut1, &Button::clicked, this, [this] { answerAndClose(clearField); });
    connect(ButAuswahlCancel, &Button::clicked, this, [this] { answerAndClose({}); });

    connect(m_mode, &RadioGroup::valueChanged, this, &PickList::AWRBGroupValueChanged);
    // A mode must be set before an option is clicked, since its value minus one indexes the
    // prefixes.
    m_mode->choose(1);
}

QString PickList::applied(const QString& answer, const QString& text)
{
    if (answer.isEmpty())
        return text;
    if (answer.startsWith(clearField))
        return {};
    if (answer.startsWith(afterComma))
        return text + ", " + answer.sliced(afterComma.size());
    if (answer.startsWith(afterBlank))
        return text + ' ' + answer.sliced(afterBlank.size());
    return answer;
}
