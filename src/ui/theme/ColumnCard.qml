import QtQuick
import Quartello.Ui

// A card as high as its children, which stand one below the other and take `innerWidth`.
Card {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.padding
    readonly property alias innerWidth: column.width

    width: parent ? parent.width : 0
    height: column.height + 2 * padding

    Column {
        id: column
        x: Theme.padding
        y: card.padding
        width: card.width - 2 * Theme.padding
        spacing: Theme.gap
    }
}
