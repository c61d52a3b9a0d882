pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property PhotoPage view

    Optional {
        active: page.view.notes.length === 0 && page.view.textFields.length === 0

        PhotoGallery {
            boxes: page.view.boxes
            remark: page.view.remark
        }
    }

    Replicator {
        model: page.view.notes

        PhotoNoteItem {
            required property PhotoNote modelData

            view: modelData
            width: page.width
        }
    }

    Optional {
        active: page.view.textFields.length > 0

        MeterCard {
            id: meter

            freeText: page.view.textFields[0]
            box: page.view.boxes[0]
            kind: page.view.RB
            pickList: page.view.AUSWAHL

            Repeater {
                model: page.view.textFields.length - 1

                CaptionedField {
                    required property int index

                    field: page.view.textFields[index + 1]
                    width: meter.fieldWidth
                    caption: meter.numberCaptions[index]
                }
            }
        }
    }
}
