import QtQuick
import Quartello.Ui

// The usual page: its children stand one below the other under the title, and scroll if they must.
Item {
    id: page

    default property alias content: area.content
    property alias spacing: area.spacing
    // The height that the children have without scrolling.
    readonly property alias room: area.height

    ScrollArea {
        id: area
        y: Theme.titleHeight
        width: page.width
        height: page.height - y - Theme.gap
    }
}
