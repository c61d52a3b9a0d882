pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

DialogCard {
    id: dialog

    required property PickList view

    title: "Text auswählen"
    icon: "playlist_add"
    cardWidth: 700
    spacing: Theme.smallGap / 2
    footer: [
        Row {
            Repeater {
                model: ["Ersetzen", "Anhängen", "Mit Komma anhängen"]

                CaptionedOption {
                    required property string modelData
                    required property int index

                    option: dialog.view.modes[index]
                    area: dialog.view.modeAreas[index]
                    caption: modelData
                }
            }
        },
        ButtonRow {
            buttons: [dialog.view.AWBut1, dialog.view.ButAuswahlCancel]
        }
    ]

    Repeater {
        model: dialog.view.options

        TouchArea {
            id: option

            required property Button modelData
            required property int index

            view: modelData
            width: dialog.innerWidth
            height: Math.max(Theme.touchSize, optionText.implicitHeight)
            Accessible.name: view.text

            Card {
                anchors.fill: parent
                color: option.view.down ? Theme.tintPressed : Theme.stripe
            }

            LabelItem {
                id: optionText
                view: dialog.view.optionTexts[option.index]
                width: option.width
                anchors.verticalCenter: parent.verticalCenter
                padding: Theme.gap
                leftPadding: Theme.padding
            }
        }
    }
}
