pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property GridPage view
    readonly property GridColumns columns: GridColumns {
        page: page.view
        width: page.width
    }
    // The captions over the cells share one size: the largest at which each fits its column.
    readonly property int captionSize: {
        let size = Theme.smallSize
        for (let column = 0; column < view.cells; ++column) {
            const caption = view.captions[column]
            size = Math.min(size, caption.fittingSize(caption.shownText, columns.cellWidth - Theme.smallGap,
                                                      Theme.fontFamily, Font.Normal, Theme.smallSize,
                                                      Theme.leastCaptionSize, 3))
        }
        return size
    }

    header: Row {
        x: page.columns.cellsX
        topPadding: Theme.smallGap / 2

        Replicator {
            model: page.view.captions

            WholeWordLabel {
                required property Label modelData
                required property int index
                readonly property bool overCell: index < page.view.cells

                view: modelData
                // An empty caption keeps its column.
                visible: true
                anchors.bottom: parent ? parent.bottom : undefined
                width: overCell ? page.columns.cellWidth : page.columns.remarkWidth + Theme.gap
                leftPadding: overCell ? rightPadding : Theme.gap
                rightPadding: Theme.smallGap / 2
                horizontalAlignment: overCell ? Text.AlignHCenter : Text.AlignLeft
                small: true
                caption: overCell
                lines: overCell ? 3 : 2
                font.pixelSize: overCell ? page.captionSize : Theme.smallSize
            }
        }
    }

    LazyReplicator {
        id: rows
        model: page.view.rows

        GridRowItem {
            required property GridRow modelData

            view: modelData
            columns: page.columns
            width: page.width
            leastHeight: rows.count > 6 ? Theme.rowHeight : 112
        }
    }

    Optional {
        active: page.view.TXT1 !== null

        ColumnCard {
            id: card

            CaptionedTextArea {
                field: page.view.TXT1
                width: card.innerWidth
                caption: "Bemerkung"
            }
        }
    }
}
