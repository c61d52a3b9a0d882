pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Item {
    id: page

    required property NumberPadPage view

    PadBackdrop {
        pad: page.view.pad
    }

    PageColumn {
        anchors.fill: parent

        MeterCard {
            id: card

            freeText: page.view.TXT1
            box: page.view.Foto
            kind: page.view.RB
            pickList: page.view.AUSWAHL

            Replicator {
                model: page.view.numberFields

                Column {
                    id: number

                    required property NumberField modelData
                    required property int index

                    spacing: 6

                    SmallText {
                        text: numberField.caption
                    }

                    NumberFieldItem {
                        id: numberField
                        view: number.modelData
                        width: card.fieldWidth
                        caption: card.numberCaptions[number.index]
                        wraps: true
                    }
                }
            }
        }
    }
}
