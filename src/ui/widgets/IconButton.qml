import QtQuick
import Quartello.Ui

// A square button with an icon alone; `caption` is for screen readers.
TouchArea {
    id: button

    required property string icon
    required property string caption

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    Accessible.name: caption

    ButtonFace {
        id: face
        down: button.view.down
        role: button.view.role
    }

    Icon {
        anchors.centerIn: parent
        text: button.icon
        color: face.ink
    }
}
