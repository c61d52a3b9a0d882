import QtQuick
import Quartello.Core
import Quartello.Ui

// Logo, title line, online lamp and the protocol's progress. The window paints its ground.
Item {
    id: header

    required property MainController root
    readonly property ProgressBar bar: root.Logo.BalkenStep

    implicitHeight: Theme.headerHeight

    PictureArea {
        view: header.root.Logo
        x: Theme.margin
        width: view.empty ? 0 : Math.min(height * implicitWidth / implicitHeight,
                                         title.x + title.width - title.contentWidth - Theme.gap - x)
        height: header.height
    }

    LabelItem {
        id: title
        view: header.root.TitelText
        x: lamp.x - Theme.gap - width
        y: Theme.gap
        width: 270
        height: header.height - 2 * y
        shrinks: true
        horizontalAlignment: Text.AlignRight
        color: Theme.softInkOnHeader
        font.pixelSize: Theme.captionSize
    }

    Rectangle {
        id: lamp
        visible: header.root.LED.known
        x: header.width - Theme.margin - width
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        radius: 7
        // Filled or hollow, for those who cannot tell the colours apart.
        color: header.root.LED.online ? Theme.online : Theme.header
        border.color: header.root.LED.online ? Theme.online : Theme.offline
        border.width: 3
        Accessible.role: Accessible.Indicator
        Accessible.name: header.root.LED.online ? "online" : "offline"
    }

    Rectangle {
        visible: header.bar.visible && !header.root.Logo.drawsBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height - 10
        width: header.bar.fullWidth
        height: 4
        radius: 2
        color: Theme.progressTrack

        Rectangle {
            width: header.bar.width
            height: parent.height
            radius: parent.radius
            color: Theme.progress
        }
    }
}
