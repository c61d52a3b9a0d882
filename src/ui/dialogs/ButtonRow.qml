pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

// Buttons that bring their own captions, side by side and equally wide.
Row {
    id: row

    property alias buttons: repeater.model

    width: parent.width
    spacing: Theme.gap

    Repeater {
        id: repeater

        ButtonItem {
            required property Button modelData

            view: modelData
            width: (row.width + row.spacing) / repeater.count - row.spacing
        }
    }
}
