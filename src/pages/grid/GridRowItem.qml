pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The cells take the card's whole height, which makes narrow columns easy to hit.
Card {
    id: row

    required property GridRow view
    required property GridColumns columns
    required property int leastHeight

    visible: view.visible
    height: Math.max(leastHeight, Math.max(texts.height, remark.height) + 2 * Theme.gap)

    Column {
        id: texts
        x: Theme.padding
        y: (row.height - height) / 2
        spacing: 2

        WholeWordLabel {
            id: question
            view: row.view.question
            width: row.columns.questionWidth
            weight: Font.DemiBold
        }

        Optional {
            active: row.view.secondLine !== null

            WholeWordLabel {
                view: row.view.secondLine
                width: row.columns.questionWidth
                small: true
            }
        }
    }

    Replicator {
        model: row.view.options

        RadioButtonItem {
            required property RadioButton modelData
            required property int index

            view: modelData
            x: row.columns.cellX(index)
            width: row.columns.cellWidth
            height: row.height
            caption: question.text + ": " + row.columns.caption(index)
        }
    }

    Replicator {
        model: row.view.checks

        CheckBoxItem {
            required property CheckBox modelData
            required property int index
            readonly property int column: row.view.options.length + index

            view: modelData
            x: row.columns.cellX(column)
            width: row.columns.cellWidth
            height: row.height
            caption: question.text + ": " + row.columns.caption(column)
        }
    }

    Column {
        id: remark
        x: row.columns.remarkX
        y: (row.height - height) / 2
        spacing: Theme.smallGap / 2

        Optional {
            active: row.view.LabelTXT !== null

            WholeWordLabel {
                view: row.view.LabelTXT
                width: row.columns.remarkWidth
                small: true
            }
        }

        Optional {
            active: row.view.TXT !== null

            PickField {
                width: row.columns.remarkWidth
                field: row.view.TXT
                pickList: row.view.AUSWAHL
                caption: question.text + ": Bemerkung"
                textSize: row.columns.remarkTextSize
            }
        }
    }
}
