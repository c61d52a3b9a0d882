import QtQuick
import Quartello.Ui

// Its editor is no text input, so that no system raises its soft keyboard for it.
FieldFrame {
    id: field

    readonly property NumberField number: view as NumberField
    property bool rightAligned: false

    editor: area
    implicitHeight: Theme.touchSize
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
        x: Theme.gap
        width: field.width - 2 * x
        height: field.height
        text: field.view.text
        shrinks: true
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
        horizontalAlignment: field.rightAligned ? Text.AlignRight : Text.AlignLeft
    }

    Rectangle {
        id: cursor
        visible: field.hasFocus
        x: digits.x + digits.contentWidth + 1
        y: (field.height - height) / 2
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
