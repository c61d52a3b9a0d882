pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Selection
import Quartello.Ui

// The touch strip, which the rows lie on, passes them their touches.
Item {
    id: row

    required property ListBoxZeile view
    // A template has a title and its version; an address a name, a street and a place; a protocol
    // in work its title, date, tenant, street and place.
    readonly property int count: view.texts.length
    // What the row takes beside its lines.
    readonly property real chrome: 2 * inset + lines.spacing * (count === 5 ? 2 : 0)
    readonly property real room: height - chrome
    readonly property real need: first.need + (middle.visible ? middle.need : 0) + (last.visible ? last.need : 0)
    readonly property real squeeze: Math.min(1, room / need)
    // The height at which its letters keep their full size, with a little air.
    readonly property real fullHeight: Math.ceil(need + chrome + Theme.gap)
    // The lines of a text have room above and below it already.
    readonly property int inset: 1

    visible: view.visible
    Accessible.role: Accessible.ListItem
    Accessible.name: first.main.text
    Accessible.onPressAction: {
        view.press()
        view.release()
    }

    Rectangle {
        readonly property Label view: row.view.ButZeile

        anchors.fill: parent
        radius: Theme.radius
        color: view.text === "An" ? Theme.tintPressed
                                  : row.view.ListBoxZeileBlende.visible ? Theme.stripe : "transparent"
    }

    Column {
        id: lines
        x: Theme.padding
        width: row.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.count === 5 ? Theme.smallGap : 0

        RowLine {
            id: first
            main: row.view.texts[0]
            aside: row.count === 3 ? null : row.view.texts[1]
            squeeze: row.squeeze
        }

        RowLine {
            id: middle
            visible: row.count === 5
            main: row.count === 5 ? row.view.texts[2] : null
            strong: false
            squeeze: row.squeeze
        }

        RowLine {
            id: last
            visible: row.count > 2
            main: row.count > 2 ? row.view.texts[row.count - 2] : null
            aside: row.count > 2 ? row.view.texts[row.count - 1] : null
            small: true
            squeeze: row.squeeze
        }
    }
}
