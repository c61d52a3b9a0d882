pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The total stands outside the part that scrolls, so it is in sight however little room is left.
Item {
    id: page

    required property AmountPage view
    readonly property int amountWidth: view.counted ? 132 : 170
    readonly property int quantityWidth: view.counted ? 190 : 0

    PadBackdrop {
        pad: page.view.pad
    }

    PageColumn {
        id: column
        width: page.width
        height: total.y

        // The captions stay in sight while the rows scroll.
        header: Row {
            x: card.padding

            SmallText {
                width: card.innerWidth - page.amountWidth - page.quantityWidth
                text: "Position"
            }

            SmallText {
                width: page.amountWidth
                rightPadding: Theme.gap
                horizontalAlignment: Text.AlignRight
                text: page.view.counted ? "Einzelpreis" : page.view.money ? "Betrag in €" : "Wert"
            }

            SmallText {
                visible: page.view.counted
                width: page.quantityWidth
                leftPadding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                text: "Anzahl"
            }
        }

        ColumnCard {
            id: card

            padding: 16
            spacing: Theme.smallGap

            LazyReplicator {
                model: page.view.rows

                AmountRowItem {
                    required property AmountRow modelData

                    view: modelData
                    width: card.innerWidth
                    amountWidth: page.amountWidth
                    quantityWidth: page.quantityWidth
                }
            }
        }
    }

    Rectangle {
        id: total
        y: Math.min(column.roomY + card.height + Theme.gap, page.height - height - Theme.gap)
        width: page.width
        height: Theme.buttonHeight
        radius: Theme.radius
        color: Theme.tint

        BodyText {
            id: caption
            x: Theme.padding
            height: total.height
            text: page.view.money ? "Summe in €" : "Summe"
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }

        LabelItem {
            view: page.view.SummeTXT
            x: caption.x + caption.width + Theme.gap
            width: total.width - x - Theme.padding - Theme.gap - page.quantityWidth
            height: total.height
            shrinks: true
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }
    }
}
