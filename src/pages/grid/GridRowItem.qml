pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The cells take the height of their line, which makes narrow columns easy to hit.
Card {
    id: row

    required property GridRow view
    required property GridColumns columns
    required property int leastHeight
    readonly property bool questionAbove: columns.questionAbove
    // A text's box ends with its lowest letters, so the cells below keep a gap of their own from it.
    readonly property real cellsY: questionAbove ? texts.y + texts.height + Theme.smallGap : 0
    readonly property real cellsHeight: questionAbove ? Math.max(Theme.touchSize, remark.height)
                                                      : height

    visible: view.visible
    height: questionAbove ? cellsY + cellsHeight + Theme.smallGap
                          : Math.max(leastHeight, texts.height + 2 * Theme.gap)

    Column {
        id: texts
        x: Theme.padding
        y: row.questionAbove ? Theme.gap : (row.height - height) / 2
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

        ChoiceItem {
            required property RadioButton modelData
            required property int index

            view: modelData
            x: row.columns.cellX(index)
            y: row.cellsY
            width: row.columns.cellWidth
            height: row.cellsHeight
            caption: row.view.question.text + ": " + row.columns.caption(index)
        }
    }

    Replicator {
        model: row.view.checks

        ChoiceItem {
            required property CheckBox modelData
            required property int index
            readonly property int column: row.view.options.length + index

            view: modelData
            x: row.columns.cellX(column)
            y: row.cellsY
            width: row.columns.cellWidth
            height: row.cellsHeight
            caption: row.view.question.text + ": " + row.columns.caption(column)
        }
    }

    Column {
        id: remark
        x: row.columns.remarkX
        y: row.cellsY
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
                caption: row.view.question.text + ": Bemerkung"
            }
        }
    }
}
