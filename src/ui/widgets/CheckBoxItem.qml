import QtQuick
import Quartello.Ui

ChoiceItem {
    id: box

    accessibleRole: Accessible.CheckBox

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 6
        color: {
            if (box.view.State)
                return box.view.BUT.down ? Theme.accentPressed : Theme.accent
            return box.view.BUT.down ? Theme.tintPressed : Theme.surface
        }
        border.color: Theme.outline
        border.width: box.view.State ? 0 : 2

        Icon {
            x: 3
            y: 3
            text: box.view.State ? "check" : ""
            color: Theme.inkOnAccent
        }
    }
}
