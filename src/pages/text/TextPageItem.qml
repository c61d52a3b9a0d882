pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property TextPage view

    LazyReplicator {
        id: rows
        model: page.view.rows

        TextRowItem {
            required property TextRow modelData

            view: modelData
            width: page.width
            padding: rows.count > 8 ? Theme.gap : Theme.padding
        }
    }

    Optional {
        active: page.view.TXT !== null

        ColumnCard {
            id: card

            width: page.width
            spacing: Theme.padding

            LabelItem {
                view: page.view.description
                width: card.innerWidth
            }

            Row {
                spacing: Theme.smallGap

                TextAreaItem {
                    view: page.view.TXT
                    width: card.innerWidth - pickList.room
                    leastHeight: mostHeight
                    mostHeight: Math.min(480, page.room - 2 * Theme.padding)
                    caption: "Text"
                }

                FlowBoxItem {
                    id: pickList
                    view: page.view.AUSWAHL
                }
            }
        }
    }
}
