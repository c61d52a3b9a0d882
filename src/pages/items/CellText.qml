import QtQuick
import Quartello.Ui

// A text of a list's row. A screenful is made at once, so it is lighter than a BodyText: it leaves
// screen readers to its row. With more than one line it wraps rather than get smaller or cut.
Text {
    property int lines: 1

    color: Theme.softInk
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize
    font.preferShaping: false
    textFormat: Text.PlainText
    minimumPixelSize: Theme.leastSize
    elide: lines > 1 ? Text.ElideNone : Text.ElideRight
    wrapMode: lines > 1 ? Text.Wrap : Text.NoWrap
    maximumLineCount: lines
    // Only when needed: a text that may shrink is laid out twice.
    onTruncatedChanged: fontSizeMode = Text.HorizontalFit
}
