import QtQuick
import Quartello.Ui

// A text field below its caption, as forms have them.
Column {
    id: column

    required property TextField field
    required property string caption

    visible: field.visible
    spacing: 6

    SmallText {
        width: column.width
        text: column.caption
    }

    TextFieldItem {
        width: column.width
        view: column.field
        caption: column.caption
    }
}
