pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

// Stands at the right of a field, which leaves it `room`. `view` may be null.
Item {
    id: box

    required property FlowBox view
    readonly property bool offered: view !== null && view.visible
    readonly property int room: offered ? Theme.touchSize + Theme.smallGap : 0

    visible: offered
    width: Theme.touchSize
    height: Theme.touchSize

    Optional {
        active: box.offered

        IconButton {
            view: box.view.But
            icon: "playlist_add"
            caption: "Text auswählen"
        }
    }
}
