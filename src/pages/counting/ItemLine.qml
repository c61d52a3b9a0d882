import QtQuick
import Quartello.Ui

// The three columns of an item list: two texts, two more, and the count.
Item {
    id: line

    property alias title: title.text
    property alias description: description.text
    property alias number: number.text
    property alias group: group.text
    property alias count: count.text
    property int size: Theme.textSize
    readonly property alias secondColumn: number.x

    height: 70

    BodyText {
        id: title
        x: Theme.padding
        y: 6
        width: number.x - x - Theme.gap
        height: 32
        shrinks: true
        font.pixelSize: line.size
        font.weight: Font.DemiBold
    }

    SmallText {
        id: description
        x: title.x
        y: title.y + title.height
        width: title.width
        height: 26
        shrinks: true
    }

    BodyText {
        id: number
        x: count.x - width - Theme.gap
        y: title.y
        width: 200
        height: title.height
        shrinks: true
        font.pixelSize: line.size
    }

    SmallText {
        id: group
        x: number.x
        y: description.y
        width: number.width
        height: description.height
        shrinks: true
    }

    BodyText {
        id: count
        x: line.width - width - Theme.padding
        width: 90
        height: line.height
        shrinks: true
        horizontalAlignment: Text.AlignRight
        color: Theme.accent
        font.pixelSize: line.size
        font.weight: Font.DemiBold
    }
}
