import QtQuick
import Quartello.Ui

// A value that is only shown, below its caption. A dash stands for none.
Column {
    id: column

    required property Label view
    required property string caption
    property alias color: value.color

    spacing: 2

    SmallText {
        width: column.width
        text: column.caption
    }

    BodyText {
        id: value
        width: column.width
        text: column.view.shownText || "–"
        font.weight: Font.DemiBold
    }
}
