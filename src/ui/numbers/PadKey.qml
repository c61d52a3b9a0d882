import QtQuick
import Quartello.Ui

// A key of the number pad. Those whose text cannot be read on a key show an icon.
TouchArea {
    id: key

    readonly property string icon: ({ "Back": "backspace", "Del": "close", " ": "space_bar" })[view.text] ?? ""
    readonly property bool isDigit: view.text >= "0" && view.text <= "9"

    Accessible.name: ({ "Back": "Zeichen löschen", "Del": "Alles löschen", " ": "Leerzeichen" })[view.text]
                     ?? view.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: key.view.down ? Theme.tintPressed : key.isDigit ? Theme.surface : Theme.ground
    }

    Text {
        anchors.centerIn: parent
        text: key.icon || key.view.text
        color: Theme.ink
        font.family: key.icon ? Theme.iconFamily : Theme.fontFamily
        font.pixelSize: Theme.titleSize
    }
}
