pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// A meter's kind, its free text and its photo. Its children are the fields below the free text,
// and take `fieldWidth` and `numberCaptions`.
Card {
    id: card

    default property alias numberFields: fields.data
    required property TextField freeText
    required property FotoCam box
    // Either may be null.
    required property RadioRow kind
    required property FlowBox pickList
    readonly property int fieldWidth: 344
    // The PDF module gives the fields the same captions.
    readonly property var numberCaptions: ["Zählernummer", "Zählerstand", "Eichjahr", "Zweiter Zählerstand"]

    width: parent ? parent.width : 0
    height: photo.y + photo.height + Theme.padding

    Column {
        id: kindRow
        x: Theme.gap
        y: card.kind ? Theme.gap : Theme.padding

        Optional {
            active: card.kind !== null

            MeterKindRow {
                view: card.kind
                width: card.width - 2 * kindRow.x
            }
        }
    }

    Column {
        id: fields
        x: Theme.padding
        y: kindRow.y + (card.kind ? kindRow.height + Theme.gap : 0)
        // Five fields fit above the number pad.
        spacing: Theme.padding

        Column {
            spacing: 6

            SmallText {
                id: caption
                text: "Bezeichnung"
            }

            PickField {
                width: card.fieldWidth
                field: card.freeText
                pickList: card.pickList
                caption: caption.text
            }
        }
    }

    FotoCamItem {
        id: photo
        view: card.box
        x: fields.x + card.fieldWidth + 2 * Theme.gap
        y: fields.y
        width: card.width - x - Theme.padding
        height: Math.max(fields.height, card.fieldWidth)
    }
}
