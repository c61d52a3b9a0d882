pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property YesNoPage view

    ChoiceGroupItem {
        view: page.view.options
        rowHeight: Theme.rowHeight
        columns: 2
    }

    ColumnCard {
        id: card

        spacing: Theme.padding

        CaptionedTextArea {
            field: page.view.TXT
            width: card.innerWidth
            caption: "Bemerkung"
        }

        FieldForm {
            width: card.innerWidth
            fields: page.view.names
        }

        Row {
            spacing: Theme.gap

            Replicator {
                id: photos
                model: page.view.photos

                FotoCamItem {
                    required property FotoCam modelData

                    view: modelData
                    width: (card.innerWidth + Theme.gap) / photos.count - Theme.gap
                    height: 440
                }
            }
        }
    }
}
