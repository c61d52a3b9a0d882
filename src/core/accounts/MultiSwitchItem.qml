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

    // Scrolls only when long names leave too little room for all accounts.
    ScrollArea {
        id: list

        y: title.height
        width: screen.width
        // What the title and the status line leave.
        height: screen.height - title.height - Theme.touchSize
        spacing: Theme.gap

        Repeater {
            id: accounts
            model: screen.view.buttons

            AccountButtonItem {
                required property AccountButton modelData

                view: modelData
                width: screen.width
                height: Math.max(implicitHeight,
                                 Math.min(120, Math.floor(list.height / accounts.count) - list.spacing))
            }
        }
    }
}
