pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

Rectangle {
    id: pad

    required property TastaturNumbers view

    visible: view.visible
    height: grid.height + 2 * grid.y
    color: Theme.track

    Grid {
        id: grid
        x: Theme.margin
        y: 16
        columns: 4
        spacing: Theme.smallGap

        Repeater {
            model: pad.view.keys

            PadKey {
                required property Button modelData

                view: modelData
                width: (pad.width - 2 * grid.x - 3 * grid.spacing) / 4
                height: 74
            }
        }
    }
}
