pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Card {
    id: row

    required property SliderRow view
    readonly property int stepWidth: 96
    // The steps' captions share one size: the largest at which each fits its two lines.
    readonly property int stepSize: {
        let size = Theme.smallSize
        for (const label of view.labels) {
            size = Math.min(size, label.fittingSize(label.shownText, stepWidth, Theme.fontFamily, Font.Normal,
                                                    Theme.smallSize, Theme.leastCaptionSize, 2))
        }
        return size
    }

    // Beside the scale, the description ends well before the first step's caption, which would
    // otherwise read as its last word. A longer one stands above the scale, across the row.
    readonly property int besideWidth: view.centreOfStep(1) - stepWidth / 2 - Theme.margin
                                       - 2 * Theme.padding
    readonly property bool descriptionAbove: view.Desc.fittingSize(view.Desc.shownText, besideWidth,
                                                                   Theme.fontFamily, Font.DemiBold,
                                                                   Theme.textSize, Theme.textSize - 1,
                                                                   3) < Theme.textSize

    visible: view.visible
    width: parent ? parent.width : 0
    height: descriptionAbove ? scale.y + scale.height + Theme.gap
                             : Math.max(scale.height, description.height) + 2 * Theme.gap

    WholeWordLabel {
        id: description
        view: row.view.Desc
        x: Theme.padding
        y: row.descriptionAbove ? Theme.gap : (row.height - height) / 2
        width: row.descriptionAbove ? row.width - 2 * Theme.padding : row.besideWidth
        weight: Font.DemiBold
    }

    // It begins at the edge of the screen, from which the view counts.
    Item {
        id: scale
        x: -Theme.margin
        y: row.descriptionAbove ? description.y + description.height + Theme.smallGap
                                : (row.height - height) / 2
        height: knob.y + knob.height

        SliderScale {
            row: row.view
            y: knob.y
            width: row.view.centreOfStep(5) + row.stepWidth / 2
            height: knob.height
        }

        Replicator {
            model: row.view.labels

            WholeWordLabel {
                id: label

                required property Label modelData
                required property int index

                view: modelData
                visible: true
                x: row.view.centreOfStep(index + 1) - width / 2
                width: row.stepWidth
                height: 44
                small: true
                caption: true
                lines: 2
                font.pixelSize: row.stepSize
                horizontalAlignment: Text.AlignHCenter
            }
        }

        // Not a TouchArea: the knob stays held when the finger runs ahead of it.
        MouseArea {
            id: knob

            readonly property Button view: row.view.S

            x: row.view.knobCentre - width / 2
            y: 44
            width: 96
            height: Theme.buttonHeight
            preventStealing: true
            onPositionChanged: mouse => row.view.MoveS(x + mouse.x)
            onReleased: mouse => row.view.StopMoveS(x + mouse.x)
            onCanceled: row.view.SetSlider(row.view.SliderValue)
            Accessible.role: Accessible.Slider
            Accessible.name: description.Spoken.text
            Accessible.onIncreaseAction: row.view.SetSlider(row.view.SliderValue + 1)
            Accessible.onDecreaseAction: row.view.SetSlider(row.view.SliderValue - 1)

            Rectangle {
                anchors.centerIn: parent
                width: Theme.touchSize
                height: Theme.touchSize
                radius: width / 2
                color: knob.pressed ? Theme.accentPressed : Theme.accent
            }

            LabelItem {
                view: row.view.knobText
                anchors.centerIn: parent
                color: Theme.inkOnAccent
                font.weight: Font.DemiBold
            }
        }
    }
}
