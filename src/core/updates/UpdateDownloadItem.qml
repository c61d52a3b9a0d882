import QtQuick
import Quartello.Core
import Quartello.Ui

DialogCard {
    id: dialog

    required property UpdateDownload view

    title: "Das Update wird geladen"
    icon: "system_update"
    spacing: Theme.margin

    ProgressCircleItem {
        view: dialog.view.KreisLoader
        width: dialog.innerWidth
    }

    SmallText {
        width: dialog.innerWidth
        horizontalAlignment: Text.AlignHCenter
        text: "Bitte lassen Sie das Tablet so lange online."
    }
}
