import QtQuick
import Quartello.Ui

// The three columns of an item list: two texts, two more, and the count. The first two may take
// `lines` lines each.
Item {
    id: line

    property alias title: title.text
    property alias description: description.text
    property alias number: number.text
    property alias group: group.text
    property alias count: count.text
    property int size: Theme.textSize
    property int lines: 1
    readonly property alias secondColumn: number.x

    height: Math.max(70, description.y + description.height + 8)
    Accessible.role: Accessible.StaticText
    // Without the soft hyphens that only the lines need.
    Accessible.name: `${title.text}, ${description.text}, ${number.text}, ${group.text}, ${count.text}`
        .replace(/\u00AD/g, "")

    CellText {
        id: title
        x: 20
        y: 8
        width: 390
        lines: line.lines
        color: Theme.ink
        font.pixelSize: line.size
        font.weight: Font.DemiBold
    }

    CellText {
        id: description
        x: 20
        y: Math.max(38, title.y + title.height + 2)
        width: 390
        lines: line.lines
    }

    CellText {
        id: number
        x: 422
        y: 8
        width: 200
        color: Theme.ink
        font.pixelSize: line.size
    }

    CellText {
        id: group
        x: 422
        y: 38
        width: 200
    }

    CellText {
        id: count
        x: 634
        y: (line.height - height) / 2
        width: 90
        horizontalAlignment: Text.AlignRight
        color: Theme.accent
        font.pixelSize: line.size
        font.weight: Font.DemiBold
    }
}
