pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property PersonPage view

    ColumnCard {
        id: card

        LabelItem {
            view: page.view.Desc
            width: card.innerWidth
            bottomPadding: Theme.smallGap
        }

        FieldForm {
            width: card.innerWidth
            fields: page.view.fields
        }

        Row {
            spacing: Theme.padding

            Replicator {
                model: page.view.options

                CaptionedOption {
                    required property RadioButton modelData
                    required property int index

                    option: modelData
                    area: page.view.optionAreas[index]
                    caption: index === 0 ? "per E-Mail" : "per Post"
                }
            }
        }
    }

    LazyReplicator {
        model: page.view.rows

        RemarkRowItem {
            required property RemarkRow modelData

            view: modelData
            width: page.width
        }
    }
}
