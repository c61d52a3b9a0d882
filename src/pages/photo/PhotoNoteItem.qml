pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The note at the left of its photo.
Card {
    id: card

    required property PhotoNote view
    readonly property int photoHeight: 256

    height: photo.height + 2 * Theme.padding

    Column {
        id: texts
        x: Theme.padding
        y: Theme.padding
        width: photo.x - x - Theme.padding
        spacing: Theme.smallGap

        LabelItem {
            id: description
            view: card.view.Desc
            width: texts.width
            font.weight: Font.DemiBold
        }

        SmallText {
            visible: !description.visible
            text: "Bemerkung"
        }

        Row {
            id: remark
            spacing: Theme.smallGap

            TextAreaItem {
                view: card.view.TXT
                width: texts.width - pickList.room
                leastHeight: card.view.Desc ? Math.max(card.photoHeight - remark.y, 120) : 84
                caption: description.Spoken.text || "Bemerkung"
            }

            FlowBoxItem {
                id: pickList
                view: card.view.AUSWAHL
            }
        }

        Optional {
            active: card.view.BetragTXT !== null

            Column {
                spacing: Theme.smallGap

                CaptionedField {
                    width: texts.width
                    field: card.view.DescTXT
                    caption: "Kosten für"
                }

                CaptionedField {
                    width: texts.width / 2
                    field: card.view.BetragTXT
                    caption: "Betrag in €"
                }
            }
        }
    }

    FotoCamItem {
        id: photo
        view: card.view.box
        x: card.width - width - Theme.padding
        y: Theme.padding
        width: 280
        height: Math.max(card.photoHeight, texts.height)
    }
}
