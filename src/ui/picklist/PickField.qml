import QtQuick
import Quartello.Ui

// A text field with its pick-list button, if it has one.
Item {
    id: row

    required property TextField field
    required property FlowBox pickList
    property alias caption: fieldItem.caption
    property alias textSize: fieldItem.textSize

    visible: field.visible
    implicitHeight: fieldItem.implicitHeight

    TextFieldItem {
        id: fieldItem
        view: row.field
        width: row.width - box.room
        height: row.height
    }

    FlowBoxItem {
        id: box
        view: row.pickList
        x: row.width - width
    }
}
