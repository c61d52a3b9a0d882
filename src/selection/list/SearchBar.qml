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

        FieldHint {
            field: field
            text: bar.hint
        }
    }

    IconButton {
        view: bar.list.ButSearchClean
        icon: "close"
        caption: "Suche leeren"
    }
}
