import QtQuick
import Quartello.Ui

// One line of a list's row. A screenful is made at once, so it is lighter than a BodyText: it
// shrinks without wrapping, and leaves screen readers to its row.
Text {
    color: Theme.softInk
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize
    textFormat: Text.PlainText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.leastSize
    elide: Text.ElideRight
    maximumLineCount: 1
}
