import QtQuick
import Quartello.Ui

TouchArea {
    id: tile

    required property string icon
    required property string title
    required property string detail

    width: parent.width
    height: 220
    Accessible.name: title

    Card {
        anchors.fill: parent
        color: tile.view.down ? Theme.tintPressed : Theme.surface
    }

    Rectangle {
        id: badge
        x: 2 * Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: width
        radius: width / 2
        color: Theme.tint

        Icon {
            anchors.centerIn: parent
            size: 56
            text: tile.icon
        }
    }

    Column {
        anchors.left: badge.right
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        BodyText {
            width: parent.width
            text: tile.title
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
        }

        BodyText {
            width: parent.width
            text: tile.detail
            color: Theme.softInk
        }
    }
}
