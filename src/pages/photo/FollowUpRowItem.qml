pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

ColumnCard {
    id: card

    required property FollowUpRow view

    visible: view.visible
    padding: Theme.gap
    spacing: Theme.smallGap

    Replicator {
        model: card.view.checks

        Row {
            id: row

            required property CheckBox modelData
            required property int index

            ChoiceItem {
                id: box
                view: row.modelData
                height: area.height
                caption: description.Spoken.text
            }

            LabelArea {
                id: area
                view: row.modelData.BUT
                width: card.innerWidth - box.width
                height: Math.max(implicitHeight, lines.height + Theme.smallGap)

                Column {
                    id: lines
                    anchors.verticalCenter: parent.verticalCenter

                    LabelItem {
                        id: description
                        view: card.view.descriptions[row.index]
                        width: area.width
                    }

                    LabelItem {
                        view: card.view.secondLines[row.index]
                        width: area.width
                        small: true
                    }
                }
            }
        }
    }
}
