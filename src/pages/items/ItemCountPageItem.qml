pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property ItemCountPage view
    readonly property var captions: view.captions
    readonly property real half: (scan.innerWidth - Theme.padding) / 2

    ColumnCard {
        id: scan

        width: page.width

        CaptionedField {
            width: scan.innerWidth
            field: page.view.IDNR
            caption: "Nummer scannen oder eintippen und mit Enter bestätigen"
        }

        RadioRowItem {
            width: scan.innerWidth
            view: page.view.Z1
            captions: ["Hinzuzählen", "Abziehen", "Nur anzeigen"]
            spacing: Theme.padding
        }
    }

    ColumnCard {
        width: page.width
        spacing: Theme.padding

        Grid {
            columns: 2
            spacing: Theme.padding

            Replicator {
                model: page.view.facts

                CaptionedLabel {
                    required property Label modelData
                    required property int index

                    width: page.half
                    view: modelData
                    caption: page.captions[index]
                }
            }
        }

        Row {
            spacing: Theme.padding

            BodyText {
                width: page.half
                height: count.height
                text: page.view.DescStepper.text
                shrinks: true
                font.pixelSize: Theme.headingSize
                font.weight: Font.DemiBold
            }

            StepperItem {
                id: count
                width: page.half
                height: Theme.buttonHeight
                view: page.view.stepper
                caption: page.view.DescStepper.text
            }
        }
    }

    Optional {
        active: page.view.SaveBut !== null

        ColumnCard {
            width: page.width

            Grid {
                columns: 2
                spacing: Theme.padding
                verticalItemAlignment: Grid.AlignBottom

                Replicator {
                    model: page.view.LA

                    AttributeField {
                        required property TextField modelData
                        required property int index

                        width: page.half
                        field: modelData
                        mark: page.view.LAO[index]
                        pickList: page.view.AUSWAHL[index]
                        caption: page.captions[page.view.facts.length + index]
                    }
                }

                ButtonItem {
                    width: page.half
                    height: Theme.touchSize
                    view: page.view.SaveBut
                    opacity: page.view.found ? 1 : 0.5
                    role: Button.Primary
                    text: "Angaben speichern"
                }
            }
        }
    }
}
