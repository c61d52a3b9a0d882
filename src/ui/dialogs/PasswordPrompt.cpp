/*
 * Compares each entry with the expected password and then either answers and closes or counts the
 * miss; once four misses are counted, the dialog closes before the application does.
 */
#include "ui/dialogs/PasswordPrompt.h"

namespace {
constexpr int tries = 4;
}

PasswordPrompt::PasswordPrompt(DialogLayer* layer, const QString& Pass)
    : Dialog(layer, "Passwort", {.awaited = true})
    , m_pass(Pass)
{
    Kennwort->setFocused(true);
    connect(Kennwort, &TextField::accepted, this, &PasswordPrompt::check);
    connect(ButWeiter, &Button::clicked, this, &PasswordPrompt::check);
    connect(ButEnde, &Button::clicked, this, [this] { MyRoot().CloseApp(); });
}

int PasswordPrompt::triesLeft() const
{
    return tries - m_inputCount;
}

void PasswordPrompt::check()
{
    // An empty expected password matches no entry, so even an empty field counts as a miss.
    if (!m_pass.isEmpty() && Kennwort->text() == m_pass) {
        answerAndClose("OKAY");
        return;
    }
    ++m_inputCount;
    emit InputCountChanged();
    Kennwort->setText({});
    if (triesLeft() == 0) {
        close();
        MyRoot().CloseApp();
    }
}
