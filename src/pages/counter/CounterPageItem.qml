import QtQuick
import Quartello.Pages

PageColumn {
    id: page

    required property CounterPage view

    Repeater {
        model: page.view.rows

        CounterRowItem {
            required property CounterRow modelData

            view: modelData
        }
    }
}
