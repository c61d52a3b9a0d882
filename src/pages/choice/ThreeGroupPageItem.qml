pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property ThreeGroupPage view
    readonly property var groups: view.Desc ? [view.group2, view.checks]
                                            : [view.group1, view.group2, view.checks]
    readonly property int rowCount: groups.reduce((sum, group) => sum + group.rows.length, 0)

    Optional {
        active: page.view.Desc !== null

        ColumnCard {
            id: card

            spacing: Theme.smallGap / 2

            LabelItem {
                view: page.view.group1.heading
                width: card.innerWidth
                font.weight: Font.DemiBold
            }

            LabelItem {
                view: page.view.Desc
                width: card.innerWidth
            }

            LabelItem {
                view: page.view.SubDesc
                width: card.innerWidth
                small: true
            }
        }
    }

    Replicator {
        model: page.groups

        ChoiceGroupItem {
            required property ChoiceGroup modelData

            view: modelData
            // Eleven rows and their three headings fill the screen.
            columns: page.rowCount > 11 ? 2 : 1
        }
    }
}
