import QtQuick
import Quartello.Selection
import Quartello.Ui

MouseArea {
    id: bar

    required property ListScrollBar view
    readonly property real way: height - thumb.height
    // Where the finger holds the thumb.
    property real grip

    onPressed: mouse => {
        const onThumb = mouse.y >= thumb.y && mouse.y <= thumb.y + thumb.height
        grip = onThumb ? mouse.y - thumb.y : thumb.height / 2
        if (!onThumb)
            view.scroll((mouse.y - grip) / way)
    }
    onPositionChanged: mouse => view.scroll((mouse.y - grip) / way)
    Accessible.role: Accessible.ScrollBar
    Accessible.name: "Liste blättern"

    Rectangle {
        id: track
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: bar.height
        radius: width / 2
        color: Theme.track

        Rectangle {
            id: thumb
            visible: bar.view.maximum > 0
            y: visible ? Math.round(bar.way * bar.view.position / bar.view.maximum) : 0
            width: track.width
            height: 90
            radius: track.radius
            color: bar.pressed ? Theme.accent : Theme.outline
        }
    }
}
