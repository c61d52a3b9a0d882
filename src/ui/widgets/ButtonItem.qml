import QtQuick
import Quartello.Ui

// A button with a caption and, before it, perhaps an icon.
TouchArea {
    id: button

    property string text: view.text
    property string icon
    property int role: view.role

    implicitHeight: Theme.buttonHeight
    Accessible.name: text

    ButtonFace {
        id: face
        down: button.view.down
        role: button.role
    }

    Icon {
        visible: button.icon !== ""
        x: (button.width - caption.contentWidth - caption.leftPadding) / 2
        anchors.verticalCenter: parent.verticalCenter
        text: button.icon
        color: face.ink
    }

    BodyText {
        id: caption
        x: Theme.gap
        width: button.width - 2 * Theme.gap
        height: button.height
        leftPadding: button.icon === "" ? 0 : Theme.iconSize + Theme.gap
        shrinks: true
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        color: face.ink
        font.weight: Font.DemiBold
    }
}
