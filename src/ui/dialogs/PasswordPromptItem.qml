import QtQuick
import Quartello.Ui

DialogCard {
    id: dialog

    required property PasswordPrompt view

    title: "Bitte anmelden"
    icon: "lock"
    footer: ButtonRow {
        buttons: [dialog.view.ButEnde, dialog.view.ButWeiter]
    }

    CaptionedField {
        width: dialog.innerWidth
        field: dialog.view.Kennwort
        caption: "Passwort"
    }

    SmallText {
        visible: dialog.view.InputCount > 0
        width: dialog.innerWidth
        color: Theme.danger
        text: "Das Passwort stimmt nicht. " + (dialog.view.triesLeft === 1
              ? "Sie haben noch einen Versuch." : `Sie haben noch ${dialog.view.triesLeft} Versuche.`)
    }
}
