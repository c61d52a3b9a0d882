pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// A row whose text is only shown, under a tap area.
ChoiceRowItem {
    id: row

    required property int leastHeight

    height: Math.max(leastHeight, lines.height + 2 * (view.description.html ? Theme.padding : Theme.smallGap))
    caption: view.description.text

    LabelArea {
        view: row.view.area
        x: row.textX
        width: row.width - x
        height: row.height

        Column {
            id: lines
            y: (row.height - height) / 2
            width: parent.width - Theme.gap

            LabelItem {
                view: row.view.description
                width: lines.width
                font.weight: row.view.secondLine ? Font.DemiBold : Font.Normal
            }

            Optional {
                active: row.view.secondLine !== null || row.view.CBMust !== null

                LabelItem {
                    view: row.view.secondLine ?? row.view.CBMust
                    width: lines.width
                    color: row.view.CBMust ? Theme.danger : Theme.softInk
                    small: true
                }
            }
        }
    }
}
