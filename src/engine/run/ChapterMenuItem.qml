pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Engine
import Quartello.Ui

DialogCard {
    id: dialog

    required property ChapterMenu view
    readonly property real halfWidth: (innerWidth - Theme.gap) / 2

    title: "Kapitel"
    icon: "list"
    cardWidth: 700
    footer: [
        // The button that comes and goes is last, so that the others keep their places.
        Grid {
            columns: 2
            spacing: Theme.gap

            ButtonItem {
                view: dialog.view.ButAbbruch
                width: dialog.halfWidth
                icon: "pause"
                text: "Unterbrechen"
            }

            ButtonItem {
                view: dialog.view.ButBeenden
                width: dialog.halfWidth
                icon: "power_settings_new"
                text: "App beenden"
            }

            ButtonItem {
                view: dialog.view.ButNeustart
                width: dialog.halfWidth
                icon: "replay"
                text: "Neu beginnen"
            }

            ButtonItem {
                view: dialog.view.ButBack
                width: dialog.halfWidth
                icon: "undo"
                text: "Zurückspringen"
            }
        },
        ButtonItem {
            view: dialog.view.ButFertig
            width: dialog.innerWidth
            text: "Weiter bearbeiten"
            role: Button.Primary
        }
    ]

    SlidePaneItem {
        view: dialog.view.pane
        width: dialog.innerWidth
        // A half row at the lower edge shows that there is more.
        height: view.Element * (view.rowCount > 9 ? 8.5 : Math.max(view.rowCount, 1))
        emptyText: "Dieses Protokoll hat keine Kapitel."

        delegate: SlideRow {
            id: row

            readonly property SlideButton view: dialog.view.rows[index]
            readonly property bool current: index === dialog.view.current

            pane: dialog.view.pane
            marked: current

            BodyText {
                readonly property Label view: row.view.ButLabel

                x: Theme.padding
                width: arrow.x - x
                height: row.height
                shrinks: true
                text: view.text
                color: row.current ? Theme.accent : Theme.ink
                font.weight: row.current ? Font.DemiBold : Font.Normal
            }

            Icon {
                id: arrow
                x: row.width - width - Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                text: row.current ? "place" : "chevron_right"
            }
        }
    }
}
