import QtQuick
import Quartello.Ui

// Tells that something has been drawn on a picture.
Rectangle {
    width: 44
    height: width
    radius: width / 2
    color: Theme.accent
    Accessible.role: Accessible.Indicator
    Accessible.name: "Mit Markierungen"

    Icon {
        anchors.centerIn: parent
        text: "gesture"
        color: Theme.inkOnAccent
    }
}
