import QtQuick
import Quartello.Ui

// The usual page: its children stand one below the other under the title, and scroll if they must.
// The `header`, such as a grid's column captions, stays in sight above them.
Item {
    id: page

    default property alias content: area.content
    property alias header: header.data
    property alias spacing: area.spacing
    // The height that the children have without scrolling, and where they begin.
    readonly property alias room: area.height
    readonly property alias roomY: area.y

    Column {
        id: header
        y: Theme.titleHeight
        width: page.width
    }

    ScrollArea {
        id: area
        y: header.y + header.height + (header.height > 0 ? area.spacing : 0)
        width: page.width
        height: page.height - y - Theme.gap
    }
}
