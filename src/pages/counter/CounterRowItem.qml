pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

ColumnCard {
    id: row

    required property CounterRow view

    visible: view.visible

    Item {
        width: row.innerWidth
        height: Math.max(description.height, stepper.height)

        LabelItem {
            id: description
            view: row.view.Desc
            anchors.verticalCenter: parent.verticalCenter
            width: stepper.x - Theme.padding
            font.weight: view.html ? Font.Normal : Font.DemiBold
        }

        StepperItem {
            id: stepper
            view: row.view.stepper
            x: row.innerWidth - width
            anchors.verticalCenter: parent.verticalCenter
            caption: description.view.text
        }
    }

    Optional {
        active: row.view.TXT !== null

        Row {
            SmallText {
                id: caption
                width: 116
                height: Theme.touchSize
                text: "Bemerkung"
            }

            PickField {
                width: row.innerWidth - caption.width
                field: row.view.TXT
                pickList: row.view.AUSWAHL
                caption: "Bemerkung"
            }
        }
    }
}
