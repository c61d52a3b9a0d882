pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Card {
    id: card

    required property ChoiceGroup view
    // Of a row whose text takes no more.
    property int rowHeight: Theme.buttonHeight
    property int columns: 1
    readonly property var rows: view.rows

    visible: view.visible && (heading.text !== "" || rows.some(row => row.choice.visible))
    width: parent ? parent.width : 0
    height: grid.y + grid.height + Theme.smallGap

    LabelItem {
        id: heading
        view: card.view.heading
        x: Theme.padding
        y: Theme.padding - Theme.smallGap / 2
        width: card.width - 2 * x
        font.weight: view && view.html ? Font.Normal : Font.DemiBold
    }

    Grid {
        id: grid

        readonly property real rowWidth: (card.width - 2 * x) / columns

        x: Theme.smallGap
        y: heading.text !== "" ? heading.y + heading.height + Theme.smallGap / 2 : Theme.smallGap
        columns: card.columns

        // Typed rows always come first.
        Replicator {
            model: card.rows.filter(row => row.field)

            TypedChoiceRow {
                required property ChoiceRow modelData

                view: modelData
                width: grid.rowWidth
                leastHeight: card.rowHeight
            }
        }

        LazyReplicator {
            model: card.rows.filter(row => !row.field)

            FixedChoiceRow {
                required property ChoiceRow modelData

                view: modelData
                width: grid.rowWidth
                leastHeight: card.rowHeight
            }
        }
    }
}
