import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property DocumentPage view

    Card {
        width: page.width
        height: page.room

        PictureArea {
            view: page.view.Frame
            anchors.fill: parent
            anchors.margins: Theme.gap
            Accessible.role: Accessible.Graphic
            Accessible.name: "Dokument"
        }

        LabelItem {
            view: page.view.LadeStatus
            anchors.centerIn: parent
            width: page.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            color: Theme.softInk
        }
    }
}
