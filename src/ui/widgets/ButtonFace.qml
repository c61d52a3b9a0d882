import QtQuick
import Quartello.Ui

// The coloured plate of a button; `ink` is the colour for what stands on it.
Rectangle {
    required property bool down
    property int role: Button.Plain
    readonly property color ink: role === Button.Plain ? Theme.accent : Theme.inkOnAccent

    anchors.fill: parent
    radius: Theme.radius
    color: {
        if (role === Button.Primary)
            return down ? Theme.accentPressed : Theme.accent
        if (role === Button.Destructive)
            return down ? Theme.dangerPressed : Theme.danger
        return down ? Theme.tintPressed : Theme.tint
    }
}
