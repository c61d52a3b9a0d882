pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The widget and the area over its text take the row's whole height, so no touch falls between rows.
Item {
    id: row

    required property ChoiceRow view
    required property int leastHeight
    readonly property string caption: view.field ? view.field.text : view.description.text

    visible: view.choice.visible
    height: text.height

    Rectangle {
        visible: row.y > 0
        x: Theme.gap
        width: row.width - 2 * x
        height: 1
        color: Theme.track
    }

    Optional {
        active: row.view.radio

        RadioButtonItem {
            view: row.view.choice
            width: text.x
            height: row.height
            caption: row.caption
        }
    }

    Optional {
        active: !row.view.radio

        CheckBoxItem {
            view: row.view.choice
            width: text.x
            height: row.height
            caption: row.caption
        }
    }

    Item {
        id: text
        x: Theme.buttonHeight
        width: row.width - x
        height: childrenRect.height

        Optional {
            active: row.view.area !== null

            ChoiceCaption {
                choiceRow: row.view
                width: text.width
                height: Math.max(row.leastHeight, implicitHeight)
            }
        }

        Optional {
            active: row.view.field !== null

            Item {
                width: text.width
                height: Math.max(row.leastHeight, field.height + Theme.gap)

                PickField {
                    id: field
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.gap
                    field: row.view.field
                    pickList: row.view.AUSWAHL
                    caption: "Eigener Text"
                }
            }
        }
    }
}
