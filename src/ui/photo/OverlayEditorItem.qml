pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

PictureScreen {
    id: editor

    required property OverlayEditor view

    title: "Mit dem Finger markieren"
    buttons: [view.ButDel, view.ButSave]

    DrawingAreaItem {
        id: area
        view: editor.view.SignBG
        x: Theme.editorFrame.x
        y: Theme.editorFrame.y
        width: Theme.editorFrame.width
        height: Theme.editorFrame.height
        origin: Qt.point(x, y)
        Accessible.name: "Zeichenfläche"

        Rectangle {
            anchors.fill: parent
            color: Theme.track
        }

        PhotoPictureItem {
            anchors.fill: parent
            view: editor.view.BildVorschau
        }

        Markings {
            anchors.fill: parent
            area: editor.view.SignBG
        }
    }

    Row {
        id: colours
        x: area.x
        y: area.y + area.height + Theme.margin
        spacing: Theme.gap

        Repeater {
            model: editor.view.colourButtons

            TouchArea {
                id: swatch

                required property Button modelData
                required property int index
                readonly property bool chosen: editor.view.ColSel === index + 1

                view: modelData
                width: Theme.buttonHeight
                height: Theme.buttonHeight
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.text
                Accessible.checked: chosen

                ButtonFace {
                    down: swatch.view.down
                    border.width: swatch.chosen ? 4 : 0
                    border.color: Theme.accent
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    radius: width / 2
                    color: Theme.markings[swatch.index]
                }
            }
        }

        LabelItem {
            view: editor.view.BColSel
            height: Theme.buttonHeight
        }
    }

    ButtonItem {
        view: editor.view.BNew
        x: area.x + area.width - width
        y: colours.y
        width: (area.width - Theme.gap) / 2
        icon: "layers_clear"
    }
}
