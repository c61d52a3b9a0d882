import QtQuick
import Quartello.Ui

// A row of the status page: what it is at the left, its value at the right. Both wrap.
Item {
    id: line

    required property string caption
    required property Label value

    width: parent.width
    height: Math.max(44, captionText.implicitHeight, valueText.implicitHeight)

    BodyText {
        id: captionText
        width: line.width - valueText.width - Theme.gap
        height: line.height
        text: line.caption
        color: Theme.softInk
    }

    LabelItem {
        id: valueText
        view: line.value
        x: line.width - width
        width: Math.min(oneLine.implicitWidth, Math.round(line.width / 2))
        height: line.height
        horizontalAlignment: Text.AlignRight
        font.weight: Font.DemiBold

        OneLineWidth {
            id: oneLine
            text: valueText.text
            textFormat: valueText.textFormat
            font: valueText.font
        }
    }
}
