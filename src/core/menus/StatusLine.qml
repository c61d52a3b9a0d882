import QtQuick
import Quartello.Ui

// A row of the status page: what it is at the left, its value at the right.
Item {
    id: line

    required property string caption
    required property Label value

    width: parent.width
    height: 44

    BodyText {
        height: line.height
        text: line.caption
        color: Theme.softInk
    }

    LabelItem {
        view: line.value
        anchors.right: parent.right
        height: line.height
        font.weight: Font.DemiBold
    }
}
