pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The widget of a row, at the left of whatever shows its text. It takes the row's whole height, so no
// touch falls between two rows.
DividedRow {
    id: row

    required property ChoiceRow view
    required property string caption
    readonly property int textX: Theme.buttonHeight

    visible: view.choice.visible

    ChoiceItem {
        view: row.view.choice
        width: row.textX
        height: row.height
        caption: row.caption
    }
}
