pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Selection
import Quartello.Ui

// The rows of a list, with the arrows and the scroll bar beside them.
Item {
    id: pager

    required property ListScreen list
    // Where every row fits, all are equally high. A row that needs more takes it from the others,
    // which stay equally high among themselves; only where the rows together lack the room do their
    // letters get smaller.
    readonly property var rowHeights: {
        const total = height - 2
        const needs = []
        for (let index = 0; index < rows.made; ++index) {
            const row = rows.itemAt(index) as ListBoxZeileItem
            needs.push(row && row.visible ? row.fullHeight : 0)
        }
        const larger = needs.slice().sort((one, other) => other - one)
        let rest = total
        let taken = 0
        while (taken < larger.length && larger[taken] > rest / (larger.length - taken))
            rest -= larger[taken++]
        if (taken === larger.length) {
            const sum = needs.reduce((all, need) => all + need, 0)
            return needs.map(need => Math.floor(need * total / sum))
        }
        const even = Math.floor(rest / (larger.length - taken))
        return needs.map(need => need > even ? need : even)
    }
    readonly property var rowTops: {
        const tops = []
        let top = 0
        for (const rowHeight of rowHeights) {
            tops.push(top)
            top += rowHeight
        }
        return tops
    }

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
                if (!contains(Qt.point(x, y)))
                    return null
                for (let index = 0; index < pager.rowTops.length; ++index) {
                    if (y < pager.rowTops[index] + pager.rowHeights[index])
                        return pager.list.rows[index] ?? null
                }
                return null
            }

            anchors.fill: parent
            anchors.margins: 1
            onPressed: mouse => view.begin(mouse.y, rowAt(mouse.x, mouse.y))
            onPositionChanged: mouse => view.move(mouse.y, rowAt(mouse.x, mouse.y))
            onReleased: view.end()
            onCanceled: view.cancel()

            Repeater {
                id: rows

                // The rows made so far, whose heights the pager shares out.
                property int made: 0

                model: pager.list.rows
                onItemAdded: index => made = index + 1

                ListBoxZeileItem {
                    required property ListBoxZeile modelData
                    required property int index

                    view: modelData
                    y: pager.rowTops[index] ?? 0
                    width: strip.width
                    height: pager.rowHeights[index] ?? 0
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
