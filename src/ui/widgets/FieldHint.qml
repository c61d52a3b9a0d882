import QtQuick
import Quartello.Ui

// Lies in a text field that has no caption, and says what it is for until something is typed.
BodyText {
    required property TextFieldItem field

    visible: field.input.displayText === ""
    x: Theme.gap
    height: field.height
    color: Theme.outline
    Accessible.ignored: true
}
