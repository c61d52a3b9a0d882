import QtQuick
import Quartello.Pages
import Quartello.Ui

// A row whose text the user types.
ChoiceRowItem {
    id: row

    required property int leastHeight

    height: Math.max(leastHeight, field.height + Theme.gap)
    caption: view.field.text

    PickField {
        id: field
        x: row.textX
        y: (row.height - height) / 2
        width: row.width - x - Theme.gap
        field: row.view.field
        pickList: row.view.AUSWAHL
        caption: "Eigener Text"
    }
}
