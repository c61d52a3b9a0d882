import QtQuick
import QtQuick.Window
import Quartello.Ui

// The frame of a picture page, with a hint below. Its children count from the picture's corner,
// which stored coordinates fix.
Item {
    id: card

    required property size pictureSize
    property alias hint: hint.text

    x: Theme.editorFrame.x - Theme.margin
    y: Theme.editorFrame.y - Theme.headerHeight
    width: pictureSize.width
    height: pictureSize.height

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        color: Theme.surface
        border.color: Theme.line
        border.width: Theme.hairline(Window.width, Window.height)
    }

    SmallText {
        id: hint
        y: card.height + Theme.gap
        width: Theme.editorFrame.width
    }
}
