import QtQuick
import Quartello.Selection
import Quartello.Ui

Item {
    id: screen

    required property NewAddressForm view

    ScreenTitle {
        text: "Neue Adresse"
    }

    ScrollArea {
        y: Theme.titleHeight
        width: screen.width
        height: screen.height - y - Theme.gap

        ColumnCard {
            id: card

            FieldForm {
                width: card.innerWidth
                fields: screen.view.fields
            }
        }

        SmallText {
            text: "* Pflichtangabe. Die Adresse wird nur auf diesem Tablet gespeichert."
        }
    }
}
