import QtQuick
import Quartello.Ui

// One line of a list row: a text, and at the right edge perhaps a small one. Both wrap. A row of
// the pager grows only into the room that the other rows leave; where it still lacks the room for
// all its lines, their letters get smaller.
Item {
    id: line

    required property Label main
    property Label aside
    property bool small: false
    property bool strong: !small
    // The share of their full size that the letters get.
    property real squeeze: 1
    // At full size. Measured apart, since the texts shown change their size by it.
    readonly property real need: Math.max(mainText.visible ? mainMeasure.implicitHeight : 0,
                                          asideText.visible ? asideMeasure.implicitHeight : 0)
    readonly property int mainSize: small ? Theme.smallSize : Theme.textSize

    width: parent.width
    height: Math.max(mainText.visible ? mainText.implicitHeight : 0,
                     asideText.visible ? asideText.implicitHeight : 0)

    LabelItem {
        id: mainText
        view: line.main
        width: line.width - (asideText.visible ? asideText.width + Theme.gap : 0)
        font.pixelSize: Math.floor(line.mainSize * line.squeeze)
        font.weight: line.strong ? Font.DemiBold : Font.Normal
        small: line.small
    }

    LabelItem {
        id: asideText
        view: line.aside
        x: line.width - width
        width: asideMeasure.width
        // Level with the first line of the larger text beside it.
        topPadding: Math.round((line.mainSize - Theme.smallSize) * line.squeeze * 0.6)
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Math.floor(Theme.smallSize * line.squeeze)
        small: true
    }

    BodyText {
        id: mainMeasure
        visible: false
        width: line.width - (asideText.visible ? asideMeasure.width + Theme.gap : 0)
        text: mainText.text
        textFormat: mainText.textFormat
        font.pixelSize: line.mainSize
        font.weight: mainText.font.weight
    }

    OneLineWidth {
        id: asideOneLine
        text: asideText.text
        textFormat: asideText.textFormat
        font.pixelSize: Theme.smallSize
    }

    BodyText {
        id: asideMeasure
        visible: false
        width: Math.min(asideOneLine.implicitWidth, Math.round(line.width * 0.45))
        text: asideText.text
        textFormat: asideText.textFormat
        topPadding: Math.round((line.mainSize - Theme.smallSize) * 0.6)
        font.pixelSize: Theme.smallSize
    }
}
