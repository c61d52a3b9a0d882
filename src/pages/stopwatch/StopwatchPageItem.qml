pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property StopwatchPage view

    ColumnCard {
        id: card

        // A cell for each sign, since the digits differ in width and would jitter.
        Row {
            x: (card.innerWidth - width) / 2
            Accessible.role: Accessible.StaticText
            Accessible.name: page.view.TI.text

            Repeater {
                model: 8

                BodyText {
                    required property int index

                    width: index % 3 === 2 ? 36 : 68
                    height: 220
                    text: page.view.TI.text.charAt(index)
                    color: page.view.running ? Theme.accent : Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.displaySize
                    Accessible.ignored: true
                }
            }
        }

        Row {
            id: buttons

            readonly property real third: (card.innerWidth - 2 * spacing) / 3

            spacing: Theme.gap

            ButtonItem {
                view: page.view.ButStart
                width: buttons.third
                text: "Starten"
                icon: "play_arrow"
                role: page.view.running ? Button.Plain : Button.Primary
            }

            ButtonItem {
                view: page.view.ButStop
                width: buttons.third
                text: "Anhalten"
                icon: "pause"
                role: page.view.running ? Button.Primary : Button.Plain
            }

            ButtonItem {
                view: page.view.ButReset
                width: buttons.third
                text: "Zurücksetzen"
                icon: "replay"
            }
        }
    }
}
