import QtQuick
import Quartello.Pages
import Quartello.Ui

// Nothing scrolls here: the points of a signature are stored as they lie in the window.
Item {
    id: page

    required property SignaturePage view

    DrawingAreaItem {
        id: area
        view: page.view.SignBG
        y: Theme.titleHeight
        width: page.width
        height: 640
        origin: Qt.point(Theme.margin, Theme.headerHeight + y)
        Accessible.name: "Unterschriftsfeld"

        Card {
            anchors.fill: parent
            border.color: Theme.outline
        }

        SmallText {
            x: line.x
            y: Theme.padding
            text: "Bitte mit dem Finger unterschreiben"
        }

        Rectangle {
            id: line
            x: Theme.margin
            y: area.height * 3 / 4
            width: area.width - 2 * x
            height: 2
            color: Theme.line
        }

        LabelItem {
            view: page.view.SubText
            x: line.x
            y: line.y + Theme.gap
            width: line.width
            height: area.height - y - Theme.gap
            shrinks: true
            verticalAlignment: Text.AlignTop
        }

        InkLayer {
            anchors.fill: parent
            area: page.view.SignBG
            origin: area.origin
            penColor: Theme.pen
            penWidth: 1
        }
    }

    ButtonItem {
        view: page.view.ButDelete
        x: page.width - width
        y: area.y + area.height + Theme.margin
        width: page.width / 2
        icon: "delete_outline"
        text: "Unterschrift löschen"
    }
}
