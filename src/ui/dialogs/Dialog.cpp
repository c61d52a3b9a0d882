/*
 * Closing frees the layer first, then hides the dialog and leaves its deletion to the event loop.
 */
#include "ui/dialogs/Dialog.h"

#include "ui/dialogs/DialogLayer.h"

Dialog::Dialog(DialogLayer* layer, const QString& label, const Traits& traits)
    : View(layer)
    , m_layer(*layer)
    , m_label(label)
    , m_traits(traits)
{
}

void Dialog::close()
{
    m_layer.release(this);
    setVisible(false);
    // Silences the children but not the dialog itself, so `closeAndAnswer` can still emit its
    // answer afterwards.
    for (QObject* member : findChildren<QObject*>())
        member->blockSignals(true);
    deleteLater();
}

void Dialog::closeAndAnswer(const QString& answer)
{
    close();
    emit AlertReturn(answer);
}

void Dialog::answerAndClose(const QString& answer)
{
    emit AlertReturn(answer);
    close();
}
