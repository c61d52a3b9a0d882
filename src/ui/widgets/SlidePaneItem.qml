import QtQuick
import QtQuick.Window
import Quartello.Ui

// `delegate` is a SlideRow. Only the rows in sight exist, and they are reused as the list moves.
Rectangle {
    id: pane

    required property SlidePane view
    property alias delegate: list.delegate
    property alias emptyText: emptyNote.text
    readonly property real rowsHeight: view.rowCount * view.Element

    color: Theme.surface
    onHeightChanged: view.setHeight(height)
    Component.onCompleted: view.setHeight(height)

    MouseArea {
        readonly property View view: pane.view.SlidePaneBut

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => pane.view.touchBegin(mouse.y)
        onPositionChanged: mouse => pane.view.touchMove(mouse.y)
        onReleased: mouse => pane.view.touchEnd(mouse.y)
        onExited: pane.view.touchLeave()
        onCanceled: pane.view.touchLeave()
        onWheel: wheel => pane.view.scrollBy(-wheel.angleDelta.y)

        ListView {
            id: list

            readonly property View view: pane.view.SlidePaneContent

            function follow() {
                contentY = originY + Math.round(pane.view.position)
            }

            anchors.fill: parent
            clip: true
            interactive: false
            reuseItems: true
            // A row built ahead of time could be finished after its list has lost its view.
            cacheBuffer: 0
            currentIndex: -1
            model: pane.view.rowCount
            onHeightChanged: follow()
            onCountChanged: follow()
            Component.onCompleted: follow()

            Connections {
                target: pane.view

                function onPositionChanged() {
                    list.follow()
                }
            }
        }
    }

    SmallText {
        id: emptyNote
        visible: pane.view.rowCount === 0
        anchors.centerIn: parent
    }

    Rectangle {
        visible: pane.rowsHeight > pane.height
        x: pane.width - width - 3
        y: visible ? pane.view.position / (pane.rowsHeight - pane.height) * (pane.height - height) : 0
        width: 6
        height: visible ? Math.max(Theme.iconSize, pane.height * pane.height / pane.rowsHeight) : 0
        radius: 3
        color: Theme.outline
    }

    // The frame lies over the rows.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.line
        border.width: Theme.hairline(Window.width, Window.height)
    }
}
