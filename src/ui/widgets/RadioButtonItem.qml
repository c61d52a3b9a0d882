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

        Rectangle {
            visible: option.view.State
            x: 7
            y: 7
            width: 22
            height: 22
            radius: 11
            color: Theme.accent
        }
    }
}
