pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Core
import Quartello.Ui

DialogCard {
    id: dialog

    required property AdminMenu view

    title: "Tablet verwalten"
    icon: "settings"
    cardWidth: Theme.designWidth - 2 * Theme.margin
    footer: ButtonRow {
        buttons: [dialog.view.ButUploaderUpdate, dialog.view.ButClose]
    }

    ColumnCard {
        id: report
        color: Theme.stripe
        padding: Theme.gap + 4

        Row {
            Column {
                width: report.innerWidth - send.width

                SmallText {
                    text: "Statuscode"
                }

                LabelItem {
                    view: dialog.view.Status
                    width: parent.width
                    font.weight: Font.DemiBold
                }
            }

            ButtonItem {
                id: send
                view: dialog.view.ButStatus
                width: 184
                height: Theme.touchSize
            }
        }
    }

    Repeater {
        model: dialog.view.resets

        ResetRowItem {
            required property ResetRow modelData

            view: modelData
        }
    }
}
