import QtQuick
import Quartello.Ui

ChoiceItem {
    id: option

    accessibleRole: Accessible.RadioButton

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: option.view.BUT.down ? Theme.tintPressed : Theme.surface
        border.color: option.view.State ? Theme.accent : Theme.outline
        border.width: option.view.State ? 3 : 2

        // Transparent, not hidden: the software renderer prepares the corners of a hidden one too.
        Rectangle {
            x: 7
            y: 7
            width: 22
            height: 22
            radius: 11
            color: option.view.State ? Theme.accent : "transparent"
        }
    }
}
