import QtQuick
import QtQuick.Window
import Quartello.Ui

// A column that scrolls only when it does not fit, and keeps the field being edited in sight.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property Item focusItem: Window.activeFocusItem

    function revealFocus() {
        let ancestor = focusItem
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent
        if (!ancestor)
            return
        const top = focusItem.mapToItem(column, 0, 0).y - Theme.padding
        const bottom = top + Math.min(focusItem.height + 2 * Theme.padding, height)
        const wanted = Math.min(Math.max(contentY, bottom - height), top)
        contentY = Math.max(0, Math.min(wanted, contentHeight - height))
    }

    contentHeight: column.height
    interactive: contentHeight > height
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds
    onFocusItemChanged: revealFocus()
    onHeightChanged: revealFocus()
    onContentHeightChanged: revealFocus()

    Column {
        id: column
        width: area.width
        spacing: Theme.gap
    }

    // Stands in the margin beside the area, outside its clipping.
    Rectangle {
        parent: area.parent
        visible: area.visible && area.interactive
        x: area.x + area.width + Theme.smallGap
        y: area.y + (visible ? area.contentY / area.contentHeight * area.height : 0)
        width: 6
        height: visible ? area.height * area.height / area.contentHeight : 0
        radius: 3
        color: Theme.outline
    }
}
