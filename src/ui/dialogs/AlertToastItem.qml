import QtQuick
import Quartello.Ui

Item {
    required property AlertToast view

    Rectangle {
        anchors.centerIn: parent
        width: message.implicitWidth + 2 * Theme.margin
        height: message.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.danger

        BodyText {
            id: message
            anchors.centerIn: parent
            text: "Diese Nummer steht nicht in der Liste."
            color: Theme.inkOnAccent
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.AlertMessage
        }
    }
}
