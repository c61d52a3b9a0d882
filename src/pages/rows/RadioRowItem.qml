pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The options side by side, each with a fixed caption that can be touched too. What the width does
// not take goes on in the next line.
Flow {
    id: row

    required property RadioRow view
    required property var captions
    property int captionSize: Theme.textSize

    visible: view.visible

    Replicator {
        model: row.view.options

        Row {
            id: option

            required property RadioButton modelData
            required property int index

            ChoiceItem {
                view: option.modelData
                caption: caption.text
            }

            LabelArea {
                view: option.modelData.BUT
                width: caption.implicitWidth + Theme.smallGap

                BodyText {
                    id: caption
                    height: parent.height
                    text: row.captions[option.index]
                    font.pixelSize: row.captionSize
                }
            }
        }
    }
}
