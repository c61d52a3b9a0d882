pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property DatePage view

    LabelItem {
        view: page.view.Desc
        width: page.width
        bottomPadding: Theme.gap
    }

    Replicator {
        model: page.view.values

        Card {
            id: card

            required property DateValue modelData

            width: page.width
            height: fields.height + 2 * Theme.padding + Theme.smallGap

            BodyText {
                x: Theme.padding
                y: Theme.padding
                text: card.modelData.caption
                font.weight: Font.DemiBold
            }

            Row {
                id: fields
                x: (card.width - width) / 2
                y: Theme.padding
                spacing: Theme.gap

                Replicator {
                    model: card.modelData.fields

                    DateFieldItem {
                        required property DateField modelData

                        view: modelData
                    }
                }
            }
        }
    }
}
