import QtQuick
import Quartello.Ui

// A Material icon; `text` is its name.
Text {
    property int size: Theme.iconSize

    width: size
    height: size
    color: Theme.accent
    font.family: Theme.iconFamily
    font.pixelSize: size
    textFormat: Text.PlainText
}
