import QtQuick
import Quartello.Ui

DialogCard {
    id: dialog

    required property PlainDialog view

    title: view.title.shownText
    icon: view.icon
    alarming: view.alarming
    footer: ButtonRow {
        buttons: dialog.view.buttons
    }

    LabelItem {
        view: dialog.view.body
        width: dialog.innerWidth
        lineHeight: 1.15
    }
}
