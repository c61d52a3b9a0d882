pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Item {
    id: row

    required property AmountRow view
    required property int amountWidth
    // 0 without a quantity.
    required property int quantityWidth

    height: description.height

    PickField {
        id: description
        width: amount.x - Theme.gap
        field: row.view.DescTXT
        pickList: row.view.AUSWAHL
        caption: "Position"
    }

    NumberFieldItem {
        id: amount
        view: row.view.BetragTXT
        x: row.width - row.quantityWidth - width
        width: row.amountWidth
        rightAligned: row.view.BetragTXT.rightAligned
        caption: "Betrag"
    }

    Optional {
        active: row.view.quantity !== null

        StepperItem {
            view: row.view.quantity
            x: row.width - width
            width: row.quantityWidth - Theme.gap
            caption: "Anzahl"
        }
    }
}
