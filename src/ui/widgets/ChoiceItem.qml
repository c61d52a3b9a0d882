import QtQuick
import Quartello.Ui

// The touch target of a radio button or check box; `caption` is for screen readers.
Item {
    id: choice

    required property Choice view
    required property int accessibleRole
    property string caption

    visible: view.visible
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    TouchArea {
        anchors.fill: parent
        view: choice.view.BUT
        Accessible.role: choice.accessibleRole
        Accessible.name: choice.caption
        Accessible.checked: choice.view.State
    }
}
