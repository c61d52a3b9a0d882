import QtQuick
import Quartello.Selection
import Quartello.Ui

Item {
    id: screen

    required property InWorkList view

    ScreenTitle {
        text: "Protokoll fortsetzen"
    }

    Column {
        y: Theme.titleHeight - Theme.smallGap
        width: screen.width
        spacing: 2 * Theme.smallGap

        SearchBar {
            width: screen.width
            list: screen.view
            hint: "Vorlage, Name oder Straße"
        }

        PagedRows {
            width: screen.width
            height: 742
            list: screen.view
        }

        SmallText {
            text: "Zum Löschen halten Sie ein Protokoll gedrückt."
        }
    }
}
