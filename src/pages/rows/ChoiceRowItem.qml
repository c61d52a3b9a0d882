import QtQuick
import Quartello.Pages
import Quartello.Ui

// The widget of a row, at the left of whatever shows its text. It takes the row's whole height, so no
// touch falls between two rows.
Item {
    id: row

    required property ChoiceRow view
    required property string caption
    readonly property alias textX: widget.width

    visible: view.choice.visible

    Rectangle {
        visible: row.y > 0
        x: Theme.gap
        width: row.width - 2 * x
        height: 1
        color: Theme.track
    }

    Loader {
        id: widget
        width: Theme.buttonHeight
        height: row.height
        Component.onCompleted: setSource(row.view.choice.itemUrl,
                                         { view: row.view.choice, caption: Qt.binding(() => row.caption) })
    }
}
