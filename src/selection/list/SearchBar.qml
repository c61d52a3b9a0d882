import QtQuick
import Quartello.Selection
import Quartello.Ui

Row {
    id: bar

    required property ListScreen list
    required property string hint

    spacing: Theme.smallGap

    TextFieldItem {
        id: field
        view: bar.list.SearchTXT
        width: bar.width - Theme.touchSize - bar.spacing
        wraps: false
        caption: "Suche"

        BodyText {
            visible: field.input.displayText === ""
            anchors.fill: parent
            leftPadding: Theme.gap
            text: bar.hint
            color: Theme.outline
        }
    }

    IconButton {
        view: bar.list.ButSearchClean
        icon: "close"
        caption: "Suche leeren"
    }
}
