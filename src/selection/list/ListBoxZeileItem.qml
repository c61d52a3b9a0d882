pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Selection
import Quartello.Ui

// The touch strip, which the rows lie on, passes them their touches.
Item {
    id: row

    required property ListBoxZeile view
    // The five texts of a protocol in work take three lines; the others take two.
    readonly property bool tall: view.texts.length === 5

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
        x: Theme.padding
        width: row.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.tall ? Theme.smallGap : 0

        RowLine {
            id: first
            main: row.view.texts[0]
            aside: row.tall ? row.view.texts[1] : null
        }

        Optional {
            active: row.tall

            LabelItem {
                view: row.view.texts[2]
                width: first.width
                height: first.height
                shrinks: true
            }
        }

        RowLine {
            main: row.view.texts[row.tall ? 3 : 1]
            aside: row.view.texts[row.tall ? 4 : 2] ?? null
            small: true
        }
    }
}
