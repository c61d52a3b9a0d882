pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Item {
    id: page

    required property MeterPage view
    // The PDF module gives the fields the same captions.
    readonly property var numberCaptions: ["Zählernummer", "Zählerstand", "Eichjahr", "Zweiter Zählerstand"]

    PadBackdrop {
        pad: page.view.pad
    }

    PageColumn {
        anchors.fill: parent

        ColumnCard {
            id: card

            Optional {
                active: page.view.RB !== null

                MeterKindRow {
                    view: page.view.RB
                    width: card.innerWidth
                }
            }

            Row {
                spacing: 2 * Theme.gap

                Column {
                    id: fields
                    width: 344
                    // All fields fit above the pad.
                    spacing: numbers.count > 3 ? Theme.gap : 32

                    Column {
                        spacing: 6

                        SmallText {
                            id: textCaption
                            text: "Bezeichnung"
                        }

                        PickField {
                            width: fields.width
                            field: page.view.TXT1
                            pickList: page.view.AUSWAHL
                            caption: textCaption.text
                        }
                    }

                    Repeater {
                        id: numbers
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
                                width: fields.width
                                caption: page.numberCaptions[number.index]
                            }
                        }
                    }
                }

                FotoCamItem {
                    view: page.view.Foto
                    width: card.innerWidth - x
                    height: Math.max(fields.height, 344)
                }
            }
        }
    }
}
