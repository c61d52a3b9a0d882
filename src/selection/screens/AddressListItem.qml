pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Selection
import Quartello.Ui

Item {
    id: screen

    required property AddressList view

    ScreenTitle {
        text: "Mieter wählen"
    }

    Column {
        y: Theme.titleHeight - Theme.smallGap
        width: screen.width
        spacing: Theme.smallGap

        SearchBar {
            width: screen.width
            list: screen.view
            hint: "Name, Straße oder Name.Straße"
        }

        Row {
            x: -Theme.smallGap

            Repeater {
                model: ["Alle", "Vermieter", "Eigene"]

                CaptionedOption {
                    required property string modelData
                    required property int index

                    option: screen.view.filters[index]
                    area: screen.view.filterAreas[index]
                    caption: modelData
                }
            }
        }

        PagedRows {
            width: screen.width
            height: 742
            list: screen.view
        }

        Row {
            id: buttons

            readonly property real share: emptyTenant.visible ? (screen.width - spacing) / 2 : screen.width

            topPadding: Theme.gap
            spacing: 2 * Theme.smallGap

            Item {
                id: emptyTenant

                readonly property View view: screen.view.ButLeer

                visible: view.visible
                width: buttons.share
                height: Theme.buttonHeight

                ButtonItem {
                    anchors.fill: parent
                    view: screen.view.LeereAdresse
                    icon: "person_off"
                    text: "Ohne Mieter"
                }
            }

            ButtonItem {
                view: screen.view.NeueAdresse
                width: buttons.share
                icon: "person_add"
                text: "Neue Adresse"
            }
        }
    }
}
