import QtQuick
import Quartello.Ui

// One line of a list row: a text, and at the right edge perhaps a small one.
Item {
    id: line

    required property Label main
    property Label aside
    property bool small: false

    width: parent.width
    height: small ? 26 : 30

    LabelItem {
        view: line.main
        width: line.width - (asideText.visible ? asideText.contentWidth + Theme.gap : 0)
        height: line.height
        shrinks: true
        small: line.small
        font.weight: line.small ? Font.Normal : Font.DemiBold
    }

    LabelItem {
        id: asideText
        view: line.aside
        x: line.width - width
        width: line.width * 0.45
        height: line.height
        horizontalAlignment: Text.AlignRight
        shrinks: true
        small: true
    }
}
