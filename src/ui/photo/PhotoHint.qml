import QtQuick
import Quartello.Ui

// What stands where a photo would: a large icon above a few words.
BodyText {
    id: hint

    required property string icon

    topPadding: symbol.size + Theme.smallGap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: width < 260 ? Theme.smallSize : Theme.textSize

    Icon {
        id: symbol
        x: (hint.width - width) / 2
        y: (hint.height - hint.contentHeight - hint.topPadding) / 2
        size: 64
        text: hint.icon
        color: hint.color
    }
}
