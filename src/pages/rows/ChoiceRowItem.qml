pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Quartello.Pages
import Quartello.Ui

// The widget of a row, at the left of whatever shows its text. It takes the row's whole height, so no
// touch falls between two rows.
Item {
    id: row

    required property ChoiceRow view
    required property string caption
    readonly property int textX: Theme.buttonHeight

    visible: view.choice.visible

    Rectangle {
        visible: row.y > 0
        x: Theme.gap
        width: row.width - 2 * x
        height: Theme.hairline(Window.width, Window.height)
        color: Theme.track
    }

    ChoiceItem {
        view: row.view.choice
        width: row.textX
        height: row.height
        caption: row.caption
    }
}
