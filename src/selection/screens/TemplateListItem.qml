import QtQuick
import Quartello.Selection
import Quartello.Ui

Item {
    id: screen

    required property TemplateList view

    ScreenTitle {
        text: "Vorlage wählen"
    }

    Column {
        y: Theme.titleHeight - Theme.smallGap
        width: screen.width
        spacing: 2 * Theme.smallGap

        Rectangle {
            width: screen.width
            height: 120
            radius: Theme.radius
            color: Theme.tint

            Icon {
                id: person
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                text: "person"
            }

            LabelItem {
                view: screen.view.MieterDaten
                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.leftMargin: person.width + 2 * Theme.padding
                shrinks: true
            }
        }

        SearchBar {
            width: screen.width
            list: screen.view
            hint: "Titel der Vorlage"
        }

        PagedRows {
            width: screen.width
            height: 742
            list: screen.view
        }
    }
}
