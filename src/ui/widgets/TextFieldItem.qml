import QtQuick
import Quartello.Ui

// One line of text. With `wraps` the field grows downwards, so that all of a long text shows.
FieldFrame {
    id: field

    property bool wraps: true
    property int textSize: Theme.textSize
    property alias input: input

    editor: input
    implicitHeight: Math.max(Theme.touchSize, input.implicitHeight)

    TextInput {
        id: input
        width: field.width
        height: field.height
        padding: Theme.gap
        text: field.view.text
        readOnly: field.view.readOnly
        activeFocusOnPress: !readOnly
        activeFocusOnTab: !readOnly
        echoMode: field.view.masked ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 0
        inputMethodHints: field.view.inputHints
        wrapMode: field.wraps ? TextInput.Wrap : TextInput.NoWrap
        clip: contentWidth > width - 2 * padding || implicitHeight > height
        autoScroll: activeFocus
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.accent
        font.family: Theme.fontFamily
        // A word wider than the field makes the text smaller, down to the size of second lines.
        font.pixelSize: field.wraps ? field.view.fittingSize(text, width - leftPadding - rightPadding,
                                                             Theme.fontFamily, field.textSize,
                                                             Math.min(field.textSize, Theme.smallSize))
                                    : field.textSize
        font.preferShaping: false
        onTextEdited: field.view.edit(text)
        onPreeditTextChanged: field.view.composing = preeditText
        onAccepted: field.view.accepted()
        Spoken.role: Accessible.EditableText
        Spoken.text: field.caption
        Spoken.password: field.view.masked
    }
}
