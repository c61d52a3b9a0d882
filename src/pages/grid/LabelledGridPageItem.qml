import QtQuick
import Quartello.Pages

PageColumn {
    id: page

    required property LabelledGridPage view

    Repeater {
        model: page.view.rows

        ChoiceGroupItem {
            required property ChoiceGroup modelData

            view: modelData
        }
    }
}
