pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Item {
    id: page

    required property ItemListPage view
    readonly property var attributeCaptions: view.attributeCaptions

    ItemLine {
        id: head
        y: Theme.titleHeight - Theme.gap
        width: page.width
        size: Theme.smallSize
        title: page.view.caption("ItemTitel")
        description: page.view.caption("ItemDesc")
        number: page.view.caption("ItemNr")
        group: page.view.caption("ItemIndex")
        count: page.view.caption("ItemValue")
    }

    SlidePaneItem {
        view: page.view.pane
        y: head.y + head.height
        width: page.width
        height: page.height - y - Theme.gap
        emptyText: "Diese Liste hat keine Einträge."

        delegate: SlideRow {
            id: row

            readonly property var texts: page.view.row(index)

            pane: page.view.pane

            ItemLine {
                id: line
                width: page.width
                height: 116
                lines: 2
                title: row.texts.LT
                description: row.texts.LB
                number: row.texts.LD
                group: row.texts.LI
                count: row.texts.LV
            }

            Repeater {
                model: page.attributeCaptions.length

                CellText {
                    required property int index
                    readonly property string caption: page.attributeCaptions[index]
                    readonly property string value: row.texts.LA[index]

                    x: index % 2 ? line.secondColumn : Theme.padding
                    y: line.height + Math.floor(index / 2) * 28
                    width: (index % 2 ? page.width : line.secondColumn) - x - Theme.gap
                    text: caption ? caption + ": " + (value || "–") : value
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
