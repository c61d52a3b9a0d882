import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property LabelledGridPage view

    Replicator {
        model: page.view.rows

        ChoiceGroupItem {
            required property ChoiceGroup modelData

            view: modelData
        }
    }
}
