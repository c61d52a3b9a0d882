import QtQuick
import Quartello.Pages

PageColumn {
    id: page

    required property SliderPage view

    Repeater {
        model: page.view.rows

        SliderRowItem {
            required property SliderRow modelData

            view: modelData
        }
    }
}
