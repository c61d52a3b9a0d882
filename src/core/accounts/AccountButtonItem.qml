import QtQuick
import Quartello.Core
import Quartello.Ui

TouchArea {
    id: button

    readonly property AccountButton account: view as AccountButton

    implicitHeight: lines.height + 2 * Theme.gap
    Accessible.name: account.firstLine.text

    Card {
        anchors.fill: parent
        color: button.view.down ? Theme.tintPressed : Theme.surface
    }

    Icon {
        id: mark
        x: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        text: "apartment"
    }

    Column {
        id: lines
        anchors.left: mark.right
        anchors.right: arrow.left
        anchors.margins: Theme.padding
        anchors.verticalCenter: parent.verticalCenter

        LabelItem {
            view: button.account.firstLine
            width: lines.width
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }

        LabelItem {
            view: button.account.secondLine
            width: lines.width
            small: true
        }
    }

    Icon {
        id: arrow
        x: button.width - width - Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        text: "chevron_right"
    }
}
