import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property LabelledGridPage view

    LazyReplicator {
        model: page.view.rows

        ChoiceGroupItem {
            required property ChoiceGroup modelData

            view: modelData
        }
    }
}
