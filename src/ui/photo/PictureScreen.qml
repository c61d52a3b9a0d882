import QtQuick
import Quartello.Ui

// The frame of a dialog that takes the whole screen: a title, and a bar of buttons in the menu
// bar's place. Its children are placed in the design's coordinates.
Item {
    id: frame

    required property string title
    property alias buttons: buttonRow.buttons

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Rectangle {
        y: Theme.headerHeight
        width: Theme.designWidth
        height: Theme.designHeight - y
        color: Theme.ground

        ScreenTitle {
            x: Theme.editorFrame.x
            width: Theme.editorFrame.width
            text: frame.title
        }
    }

    Rectangle {
        y: Theme.designHeight - height
        width: Theme.designWidth
        height: Theme.menuHeight
        color: Theme.surface

        ButtonRow {
            id: buttonRow
            x: Theme.editorFrame.x
            y: (Theme.menuHeight - Theme.buttonHeight) / 2
            width: Theme.editorFrame.width
        }
    }
}
