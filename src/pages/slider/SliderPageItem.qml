import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property SliderPage view

    LazyReplicator {
        model: page.view.rows

        SliderRowItem {
            required property SliderRow modelData

            view: modelData
        }
    }
}
