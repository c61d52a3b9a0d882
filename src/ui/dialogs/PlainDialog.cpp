/*
 * Turns one table row into a dialog: the row's texts fill two labels, and its answers become
 * buttons.
 */
#include "ui/dialogs/PlainDialog.h"

PlainDialog::PlainDialog(DialogLayer* layer, const PlainDialogType& type)
    : Dialog(layer, type.label, type.traits)
    , title(add<Label>(type.titleName))
    , body(add<Label>(type.bodyName, type.bodyFormat))
    , m_icon(type.icon)
    , m_alarming(type.alarming)
{
    title->setText(type.title);
    body->setText(type.body);
    for (const PlainDialogType::Answer& answer : type.answers) {
        m_buttons.append(add<Button>(answer.button, answer.caption, answer.role));
        // The lambda holds copies of the flag and the word, so a later click doesn't read the row.
        connect(m_buttons.last(), &Button::clicked, this,
                [this, first = type.answersFirst, word = answer.answer] {
                    first ? answerAndClose(word) : closeAndAnswer(word);
                });
    }
}
