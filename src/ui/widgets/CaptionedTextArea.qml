import QtQuick
import Quartello.Ui

// A field for paragraphs below its caption.
Column {
    id: column

    required property TextField field
    required property string caption

    spacing: 6

    SmallText {
        text: column.caption
    }

    TextAreaItem {
        width: column.width
        view: column.field
        caption: column.caption
    }
}
