import QtQuick
import Quartello.Ui

// Text that wraps. Given a height and `shrinks`, it also gets smaller until it fits.
//
// Like every text of the application but icons, it does without kerning and ligatures: shaping Latin
// letters by the font's rules took a quarter of a page turn. Scripts that need shaping still get it.
Text {
    property bool shrinks: false

    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSize
    font.preferShaping: false
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    minimumPixelSize: Theme.leastSize
    elide: shrinks ? Text.ElideRight : Text.ElideNone
    // Only when needed: a text that may shrink is laid out twice.
    onTruncatedChanged: fontSizeMode = Text.Fit
    Spoken.text: text
}
