import QtQuick
import Quartello.Ui

// Its editor is no text input, so that no system raises its soft keyboard for it. With `wraps` a
// long value takes further lines and the field grows downwards, as a text field does.
FieldFrame {
    id: field

    readonly property NumberField number: view as NumberField
    property bool rightAligned: false
    property bool wraps: false

    editor: area
    implicitHeight: wraps ? Math.max(Theme.touchSize, digits.implicitHeight) : Theme.touchSize
    // A hidden item would keep the focus, and with it the pad.
    onVisibleChanged: if (!visible) area.focus = false

    TouchArea {
        id: area
        anchors.fill: parent
        view: field.number.tapArea
        activeFocusOnTab: true
        Keys.onPressed: event => event.accepted = field.number.takeKey(event.key, event.text)
        Accessible.role: Accessible.EditableText
        Accessible.name: field.caption
    }

    BodyText {
        id: digits

        // Where the last line ends and its middle, for the caret.
        property real endX: 0
        property real endY: 0

        x: Theme.gap
        width: field.width - 2 * x
        height: field.height
        topPadding: field.wraps ? Theme.gap : 0
        bottomPadding: topPadding
        // A hyphen followed by a digit is no place to break, so the shown text gets one there.
        text: field.wraps ? field.view.text.replace(/-/g, "-\u200b") : field.view.text
        shrinks: !field.wraps
        wrapMode: field.wraps ? Text.Wrap : Text.NoWrap
        elide: field.wraps ? Text.ElideNone : Text.ElideLeft
        // As in a text field, only a number wider than the field makes it smaller.
        font.pixelSize: field.wraps ? field.view.fittingSize(text, width, Theme.fontFamily,
                                                             Theme.textSize, Theme.smallSize)
                                    : Theme.textSize
        horizontalAlignment: field.rightAligned ? Text.AlignRight : Text.AlignLeft

        function noteLastLine(line) {
            if (line.isLast) {
                endX = line.x + line.implicitWidth
                endY = line.y + line.height / 2
            }
        }

        // Only a field that wraps needs to know where its last line ends. A text that reports its
        // lines calls into the script for each line of every layout, and the amount lists have
        // many fields that do not wrap.
        Component.onCompleted: {
            if (field.wraps) {
                lineLaidOut.connect(noteLastLine)
                // It may have been laid out before it listened.
                forceLayout()
            }
        }
    }

    Rectangle {
        id: cursor
        visible: field.hasFocus
        x: digits.x + (field.wraps ? digits.endX : digits.contentWidth) + 1
        y: field.wraps ? digits.y + digits.topPadding + digits.endY - height / 2
                         + (digits.height - digits.topPadding - digits.bottomPadding
                            - digits.contentHeight) / 2
                       : (field.height - height) / 2
        width: 2
        height: 28
        color: Theme.accent

        Timer {
            running: field.hasFocus
            interval: 500
            repeat: true
            onRunningChanged: cursor.opacity = 1
            onTriggered: cursor.opacity = 1 - cursor.opacity
        }
    }
}
