pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The fixed text of a ChoiceRow, under its tap area.
LabelArea {
    id: area

    required property ChoiceRow choiceRow

    view: choiceRow.area
    implicitHeight: lines.height + 2 * (choiceRow.description.html ? Theme.gap : Theme.smallGap / 2)

    Column {
        id: lines
        y: (area.height - height) / 2
        width: area.width - Theme.gap

        LabelItem {
            view: area.choiceRow.description
            width: lines.width
            font.weight: area.choiceRow.secondLine ? Font.DemiBold : Font.Normal
        }

        Optional {
            active: area.choiceRow.secondLine !== null

            LabelItem {
                view: area.choiceRow.secondLine
                width: lines.width
                small: true
            }
        }

        Optional {
            active: area.choiceRow.CBMust !== null

            SmallText {
                readonly property View view: area.choiceRow.CBMust

                visible: view.visible
                topPadding: Theme.smallGap / 2
                text: "Pflichtangabe"
                color: Theme.danger
            }
        }
    }
}
