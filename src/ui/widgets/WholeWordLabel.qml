import QtQuick
import Quartello.Ui

// A plain label for a narrow column. It gets smaller rather than break a word, unless the word is
// too long even at the least size.
LabelItem {
    property int weight: Font.Normal

    font.weight: weight
    font.pixelSize: Math.max(Theme.leastSize,
                             view.wholeWordSize(text, width - leftPadding - rightPadding, Theme.fontFamily,
                                                weight, small ? Theme.smallSize : Theme.textSize))
}
