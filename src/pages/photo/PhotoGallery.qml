pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

// Photo boxes in lines of at most three, and below them perhaps a remark.
ColumnCard {
    id: card

    property alias boxes: repeater.model
    // Either may be null.
    property Label heading
    required property TextField remark
    readonly property int columns: Math.min(3, repeater.count)

    LabelItem {
        view: card.heading
        width: card.innerWidth
        font.weight: Font.DemiBold
    }

    Flow {
        width: card.innerWidth
        spacing: Theme.gap

        Replicator {
            id: repeater

            FotoCamItem {
                required property FotoCam modelData

                view: modelData
                width: Math.floor((card.innerWidth + Theme.gap) / card.columns) - Theme.gap
                height: Math.round(width * 1.28)
            }
        }
    }

    Optional {
        active: card.remark !== null

        CaptionedTextArea {
            field: card.remark
            width: card.innerWidth
            caption: "Bemerkung"
        }
    }
}
