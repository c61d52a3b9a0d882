import QtQuick
import QtQuick.Window
import Quartello.Ui

// The box of a text field. It keeps the focus of its `editor` and of its view in step.
Rectangle {
    required property TextField view
    required property Item editor
    // What the field is for, for screen readers.
    property string caption
    readonly property bool wantsFocus: view.focused
    readonly property bool hasFocus: editor.activeFocus

    function followView() {
        if (wantsFocus)
            editor.forceActiveFocus()
        else
            editor.focus = false
    }

    visible: view.visible
    color: view.readOnly ? Theme.locked : Theme.surface
    radius: Theme.smallGap
    border.color: hasFocus ? Theme.accent : Theme.outline
    border.width: hasFocus ? 3 : Theme.hairline(Window.width, Window.height)
    onWantsFocusChanged: followView()
    onHasFocusChanged: view.focused = hasFocus
    Component.onCompleted: if (wantsFocus) followView()
}
