#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TextField.h"

/// The dialog "Passwort". It answers "OKAY" to the right password; giving up and the fourth wrong
/// entry close the application.
class PasswordPrompt : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TextField* Kennwort MEMBER Kennwort CONSTANT)
    Q_PROPERTY(Button* ButEnde MEMBER ButEnde CONSTANT)
    Q_PROPERTY(Button* ButWeiter MEMBER ButWeiter CONSTANT)
    Q_PROPERTY(int triesLeft READ triesLeft NOTIFY InputCountChanged)
    Q_PROPERTY(int InputCount MEMBER m_inputCount NOTIFY InputCountChanged)

public:
    PasswordPrompt(DialogLayer* layer, const QString& Pass);

    TextField* const Kennwort = add<TextField>("Kennwort", TextField::Content::Secret);
    Button* const ButEnde = add<Button>("ButEnde", "App beenden");
    Button* const ButWeiter = add<Button>("ButWeiter", "Anmelden", Button::Primary);

    int triesLeft() const;

signals:
    void InputCountChanged();

private:
    void check();

    const QString m_pass;
    int m_inputCount = 0;
};
