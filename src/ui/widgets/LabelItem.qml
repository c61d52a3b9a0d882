import QtQuick
import Quartello.Ui

// Takes no room in a column while it is empty, or when the page type has no such label (null).
BodyText {
    required property Label view
    property bool small: false

    visible: view !== null && view.visible && text !== ""
    text: view ? view.shownText : ""
    textFormat: view && view.html ? Text.StyledText : Text.PlainText
    color: small ? Theme.softInk : Theme.ink
    font.pixelSize: small ? Theme.smallSize : Theme.textSize
    // Screen readers get the text without the soft hyphens.
    Spoken.text: view ? view.text : ""
}
