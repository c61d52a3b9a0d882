import QtQuick
import Quartello.Core
import Quartello.Ui

DialogCard {
    id: dialog

    required property MainMenu view

    title: "Hauptmenü"
    icon: "menu"
    footer: [
        ButtonRow {
            buttons: [dialog.view.ButUpdate, dialog.view.ButAdmin]
        },
        ButtonRow {
            buttons: [dialog.view.ButBeenden, dialog.view.ButClose]
        }
    ]

    ColumnCard {
        color: Theme.stripe
        padding: Theme.gap
        spacing: 0

        StatusLine {
            caption: "Protokolle im Versand"
            value: dialog.view.StatusUpload
        }

        StatusLine {
            caption: "Dateien im Schnellversand"
            value: dialog.view.StatusUploadFast
        }

        StatusLine {
            caption: "Stand der Adressliste"
            value: dialog.view.StatusDB
        }

        StatusLine {
            caption: "Online"
            value: dialog.view.StatusOnline
        }

        StatusLine {
            caption: "Version"
            value: dialog.view.StatusVersion
        }

        StatusLine {
            caption: "Updates verfügbar"
            value: dialog.view.StatusUpdates
        }
    }
}
