import QtQuick
import Quartello.Pages
import Quartello.Ui

Card {
    id: row

    required property TextRow view
    // Less on a page with many rows.
    required property int padding

    visible: view.visible
    height: Math.max(captions.height, field.height) + 2 * padding

    Column {
        id: captions
        x: Theme.padding
        y: (row.height - height) / 2
        width: 290

        WholeWordLabel {
            view: row.view.description
            width: captions.width
            weight: Font.DemiBold
        }

        LabelItem {
            view: row.view.TXTSubDesc
            width: captions.width
            small: true
        }
    }

    PickField {
        id: field
        x: captions.x + captions.width + Theme.gap
        y: (row.height - height) / 2
        width: row.width - x - Theme.padding
        field: row.view.TXT
        pickList: row.view.AUSWAHL
        caption: row.view.description.text
    }
}
