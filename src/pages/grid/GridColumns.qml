import QtQuick
import Quartello.Pages
import Quartello.Ui

// Where the columns of a grid stand, for its captions and its rows alike. The question gets what
// the others leave.
QtObject {
    required property GridPage page
    required property real width

    readonly property int cellWidth: page.remarkColumn ? Math.max(68, Math.min(96, 228 / page.cells))
                                                       : Math.min(120, 460 / page.cells)
    readonly property int remarkWidth: page.cells > 3 ? 216 : 248
    readonly property int remarkTextSize: page.cells > 3 ? Theme.smallSize : Theme.textSize
    readonly property int remarkX: width - Theme.gap - Theme.smallGap / 2 - remarkWidth
    readonly property int cellsEnd: page.remarkColumn ? remarkX - Theme.gap : width - Theme.gap
    readonly property int cellsX: cellsEnd - page.cells * cellWidth
    readonly property int questionWidth: cellsX - Theme.padding

    function cellX(column: int): int {
        return cellsX + column * cellWidth
    }

    function caption(column: int): string {
        return page.captions[column].text
    }
}
