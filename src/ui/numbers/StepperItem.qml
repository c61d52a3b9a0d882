import QtQuick
import Quartello.Ui

// The buttons are square, and the count takes the width that they leave.
Item {
    id: stepper

    required property Stepper view
    // What is counted, for screen readers.
    property string caption

    visible: view.visible
    implicitWidth: 2 * height + 80
    implicitHeight: Theme.touchSize

    IconButton {
        view: stepper.view.ButStepDown
        width: stepper.height
        height: stepper.height
        icon: "remove"
        caption: "Weniger"
    }

    TextFieldItem {
        view: stepper.view.TXT
        x: stepper.height + 4
        width: stepper.width - 2 * x
        height: stepper.height
        color: Theme.surface
        wraps: false
        caption: stepper.caption
        input.padding: 4
        input.activeFocusOnTab: false
        input.horizontalAlignment: TextInput.AlignHCenter
        // Typed at the end only: a tap just before "0" would turn a typed 3 into 30.
        input.onCursorPositionChanged: input.cursorPosition = input.length
    }

    IconButton {
        view: stepper.view.ButStepUp
        x: stepper.width - width
        width: stepper.height
        height: stepper.height
        icon: "add"
        caption: "Mehr"
    }
}
