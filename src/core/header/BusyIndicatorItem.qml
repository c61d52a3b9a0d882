import QtQuick
import Quartello.Core
import Quartello.Ui

Item {
    id: indicator

    required property BusyIndicator view

    visible: view.visible
    width: 112
    height: 112
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Bitte warten"

    Card {
        anchors.fill: parent
        radius: width / 2
    }

    Icon {
        anchors.centerIn: parent
        size: 64
        text: "autorenew"

        RotationAnimation on rotation {
            running: indicator.visible
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
