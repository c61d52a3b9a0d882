import QtQuick
import Quartello.Ui

// An attribute of an item below its caption, with a pencil if it may be changed.
Column {
    id: column

    required property TextField field
    required property View mark
    required property FlowBox pickList
    required property string caption

    spacing: 6

    SmallText {
        width: column.width
        leftPadding: column.mark.visible ? pencil.width + 4 : 0
        text: column.caption

        Icon {
            id: pencil
            visible: column.mark.visible
            size: Theme.textSize
            text: "edit"
        }
    }

    PickField {
        width: column.width
        field: column.field
        pickList: column.pickList
        caption: column.caption
    }
}
