import QtQuick
import Quartello.Ui

// A text field for paragraphs: Enter starts a new line. It grows with its text from `leastHeight`
// to `mostHeight`, and beyond that the text scrolls inside the box. It is a whole number of lines
// high, so that no line is cut at rest.
FieldFrame {
    id: field

    readonly property real lineHeight: metrics.height
    readonly property real frame: 2 * flick.anchors.margins + 2 * input.padding
    property real leastHeight: frame + 4 * lineHeight
    property real mostHeight: frame + 8 * lineHeight

    function lines(height: real): int {
        return Math.max(1, Math.floor((height - frame) / lineHeight + 0.01))
    }

    editor: input
    implicitHeight: frame + lineHeight * Math.min(lines(mostHeight),
                                                  Math.max(lines(leastHeight), measure.lineCount))

    FontMetrics {
        id: metrics
        font: input.font
    }

    // Counts the lines apart from the editor, whose lines follow its height.
    Text {
        id: measure
        visible: false
        width: input.width - input.leftPadding - input.rightPadding
        text: input.text
        font: input.font
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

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
            // A word wider than the field makes the text smaller, down to the size of second lines.
            font.pixelSize: field.view.fittingSize(text, width - leftPadding - rightPadding,
                                                   Theme.fontFamily, Theme.textSize, Theme.smallSize)
            font.preferShaping: false
            onTextChanged: if (activeFocus && text !== field.view.text) field.view.edit(text)
            onCursorRectangleChanged: if (activeFocus) flick.reveal(cursorRectangle)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            Spoken.role: Accessible.EditableText
            Spoken.text: field.caption
        }
    }
}
