pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Selection
import Quartello.Ui

// The rows of a list, with the arrows and the scroll bar beside them.
Item {
    id: pager

    required property ListScreen list
    readonly property int rowHeight: Math.floor((height - 2) / rows.count)

    Card {
        id: card
        width: pager.width - Theme.touchSize - Theme.smallGap
        height: pager.height

        LabelItem {
            view: pager.list.LeerTXT
            width: card.width
            padding: 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            color: Theme.softInk
        }

        MouseArea {
            id: strip

            readonly property TouchStrip view: pager.list.ScrollInv

            function rowAt(x: real, y: real): Button {
                return contains(Qt.point(x, y)) ? pager.list.rows[Math.floor(y / pager.rowHeight)] ?? null
                                                : null
            }

            anchors.fill: parent
            anchors.margins: 1
            onPressed: mouse => view.begin(mouse.y, rowAt(mouse.x, mouse.y))
            onPositionChanged: mouse => view.move(mouse.y, rowAt(mouse.x, mouse.y))
            onReleased: view.end()
            onCanceled: view.cancel()

            Repeater {
                id: rows
                model: pager.list.rows

                ListBoxZeileItem {
                    required property ListBoxZeile modelData
                    required property int index

                    view: modelData
                    y: index * pager.rowHeight
                    width: strip.width
                    height: pager.rowHeight
                }
            }
        }
    }

    Column {
        x: pager.width - Theme.touchSize
        spacing: Theme.smallGap

        IconButton {
            view: pager.list.ButLBUp
            icon: "expand_less"
            caption: "Nach oben"
        }

        ListScrollBarItem {
            view: pager.list.SB
            width: Theme.touchSize
            height: pager.height - 2 * (Theme.touchSize + Theme.smallGap)
        }

        IconButton {
            view: pager.list.ButLBDown
            icon: "expand_more"
            caption: "Nach unten"
        }
    }
}
