import QtQuick
import Quartello.Pages
import Quartello.Ui

// Where the columns of a grid stand, for its captions and its rows alike. Without a remark the
// question gets what the cells leave. A remark needs room for what is typed, so where a row has one,
// the question stands above and the remark beside the cells.
QtObject {
    required property GridPage page
    required property real width

    readonly property bool questionAbove: page.remarkColumn
    readonly property int cellWidth: questionAbove ? Math.min(96, 336 / page.cells)
                                                   : Math.min(120, 460 / page.cells)
    readonly property int cellsX: questionAbove ? Theme.padding - Theme.smallGap
                                                : width - Theme.gap - page.cells * cellWidth
    readonly property int cellsEnd: cellsX + page.cells * cellWidth
    readonly property int remarkX: cellsEnd + Theme.gap
    readonly property int remarkWidth: width - Theme.padding - remarkX
    readonly property int questionWidth: (questionAbove ? width - Theme.padding : cellsX) - Theme.padding

    function cellX(column: int): int {
        return cellsX + column * cellWidth
    }

    function caption(column: int): string {
        return page.captions[column].text
    }
}
