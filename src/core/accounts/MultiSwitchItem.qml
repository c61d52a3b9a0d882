pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Core
import Quartello.Ui

Item {
    id: screen

    required property MultiSwitch view

    visible: view.visible

    ScreenTitle {
        id: title
        text: "Konto wählen"
    }

    Column {
        id: list

        // What the title and the status line leave.
        readonly property int room: screen.height - title.height - Theme.touchSize

        y: title.height
        spacing: Theme.gap

        Repeater {
            id: accounts
            model: screen.view.buttons

            AccountButtonItem {
                required property AccountButton modelData

                view: modelData
                width: screen.width
                height: Math.min(120, Math.floor(list.room / accounts.count) - list.spacing)
            }
        }
    }
}
