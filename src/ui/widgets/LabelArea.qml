import QtQuick
import Quartello.Ui

// The tap area over the caption of a choice. The caption's items are its children.
TouchArea {
    id: area

    implicitHeight: Theme.touchSize
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallGap
        color: area.view.down ? Theme.tint : "transparent"
    }
}
