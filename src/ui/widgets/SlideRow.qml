import QtQuick
import Quartello.Ui

// The ground of one row of a SlidePaneItem; the row's texts are its children.
Rectangle {
    required property SlidePane pane
    required property int index
    property bool marked: false

    width: ListView.view ? ListView.view.width : 0
    height: pane.Element
    color: {
        if (pane.pressedRow === index + 1)
            return Theme.tintPressed
        if (marked)
            return Theme.tint
        return index % 2 ? Theme.stripe : Theme.surface
    }
    Accessible.role: Accessible.ListItem
}
