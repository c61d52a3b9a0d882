import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property CounterPage view

    LazyReplicator {
        model: page.view.rows

        CounterRowItem {
            required property CounterRow modelData

            view: modelData
        }
    }
}
