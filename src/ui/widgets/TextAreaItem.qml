import QtQuick
import Quartello.Ui

// A text field for paragraphs: Enter starts a new line, and the text scrolls inside the box.
FieldFrame {
    id: field

    editor: input

    Flickable {
        id: flick

        function reveal(cursor: rect) {
            const lowest = cursor.y + cursor.height + Theme.gap - height
            contentY = Math.max(0, Math.min(Math.max(contentY, lowest), cursor.y - Theme.gap))
        }

        anchors.fill: parent
        anchors.margins: 3
        contentHeight: input.height
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: input
            width: flick.width
            height: Math.max(implicitHeight, flick.height)
            padding: Theme.gap
            text: field.view.text
            textFormat: TextEdit.PlainText
            readOnly: field.view.readOnly
            activeFocusOnPress: !readOnly
            activeFocusOnTab: !readOnly
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSize
            onTextChanged: if (activeFocus && text !== field.view.text) field.view.edit(text)
            onCursorRectangleChanged: if (activeFocus) flick.reveal(cursorRectangle)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            Accessible.role: Accessible.EditableText
            Accessible.name: field.caption
        }
    }
}
