pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Quartello.Ui

// The picture as large as fits, or a placeholder for a file that cannot be read.
Item {
    id: photo

    required property PhotoPicture view
    readonly property real density: Screen.devicePixelRatio * Math.min(
        Window.width / Theme.designWidth, Window.height / Theme.designHeight)
    readonly property size shownSize: visible ? Qt.size(width * density, height * density)
                                              : Qt.size(0, 0)

    onShownSizeChanged: view.setShownSize(shownSize)

    PictureArea {
        anchors.fill: parent
        view: photo.view
    }

    Optional {
        active: photo.view.unreadable

        PhotoHint {
            width: photo.width
            height: photo.height
            icon: "broken_image"
            text: "Foto nicht lesbar"
            color: Theme.softInk
        }
    }
}
