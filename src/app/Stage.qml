import QtQuick
import Quartello.Core
import Quartello.Pages
import Quartello.Ui

// The window's content: the design, scaled to fit and centred.
Rectangle {
    id: stage

    required property MainController root
    required property PageHost pages
    // Where the soft keyboard covers the window; empty while it is away.
    property rect keyboard
    readonly property real zoom: Theme.zoom(width, height)
    readonly property real keyboardTop: keyboard.height > 0 ? (keyboard.y - design.y) / zoom
                                                            : design.height

    color: Theme.ground

    // Header, number pad and menu bar reach to the edges of a window with other proportions.
    Rectangle {
        width: stage.width
        height: design.y + header.height * stage.zoom
        color: Theme.header
    }

    Rectangle {
        visible: pad.visible
        y: design.y + pad.y * stage.zoom
        width: stage.width
        height: stage.height - y
        color: pad.color
    }

    Rectangle {
        objectName: "BG_ADD_BOTTOM"
        y: design.y + menuBar.y * stage.zoom
        width: stage.width
        height: stage.height - y
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
    }

    Item {
        id: design
        objectName: "design"
        x: Math.round((stage.width - width * scale) / 2)
        y: Math.floor((stage.height - height * scale) / 2)
        width: Theme.designWidth
        height: Theme.designHeight
        scale: stage.zoom
        transformOrigin: Item.TopLeft

        Header {
            id: header
            root: stage.root
            width: design.width
        }

        // What the keyboard or the number pad leaves to a screen or a page.
        Item {
            id: body
            x: Theme.margin
            y: header.height
            width: design.width - 2 * x
            height: Math.min(pad.visible ? pad.y : menuBar.y, stage.keyboardTop) - y

            ViewLoader {
                anchors.fill: parent
                content: stage.root.screen.content
            }

            PageHostItem {
                anchors.fill: parent
                view: stage.pages
            }

            LabelItem {
                view: stage.root.StatusBar
                anchors.bottom: parent.bottom
                width: body.width
                bottomPadding: Theme.padding
                horizontalAlignment: Text.AlignHCenter
                small: true
            }
        }

        TastaturNumbersItem {
            id: pad
            view: stage.root.NumericKey
            anchors.bottom: menuBar.top
            width: design.width
        }

        MenuBarViewItem {
            id: menuBar
            view: stage.root.MenuBar
            inProtocol: stage.root.screen.content === null
            anchors.bottom: parent.bottom
            width: design.width
        }

        BusyIndicatorItem {
            view: stage.root.Loading
            anchors.centerIn: parent
        }

        DialogLayerItem {
            view: stage.root.AlertSystem
            width: design.width
            height: Math.min(design.height, stage.keyboardTop)

            DialogLayerItem {
                view: stage.root.AlertSystem.AlertSystem2
                anchors.fill: parent
            }
        }
    }
}
