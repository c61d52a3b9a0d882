import QtQuick
import Quartello.Ui

// One line of a list's row. A screenful is made at once, so it is lighter than a BodyText: it does
// without wrapping and kerning, and leaves screen readers to its row.
Text {
    color: Theme.softInk
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize
    font.preferShaping: false
    textFormat: Text.PlainText
    minimumPixelSize: Theme.leastSize
    elide: Text.ElideRight
    maximumLineCount: 1
    // Only when needed: a text that may shrink is laid out twice.
    onTruncatedChanged: fontSizeMode = Text.HorizontalFit
}
