import QtQuick
import Quartello.Ui

FocusScope {
    id: layerItem

    required property DialogLayer view
    readonly property bool modal: view.dialog !== null && view.dialog.modal

    // Typing must not reach a field behind the dialog.
    onModalChanged: modal ? forceActiveFocus() : focus = false
    Keys.onTabPressed: event => event.accepted = true

    MouseArea {
        visible: layerItem.modal
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true

        // Reaches over the margins of a window that has other proportions than the design.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4 * Theme.designHeight
            color: Theme.scrim
        }
    }

    ViewLoader {
        anchors.fill: parent
        content: layerItem.view.dialog
    }
}
