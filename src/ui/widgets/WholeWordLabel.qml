import QtQuick
import Quartello.Ui

// A plain label for a narrow column. It gets smaller rather than break a word, unless the word is
// too long even at the least size.
LabelItem {
    id: label

    property int weight: Font.Normal
    readonly property int fullSize: small ? Theme.smallSize : Theme.textSize
    // advanceWidth() tells no binding of a change of font; the property beside it does.
    readonly property real widestWord: Math.max(metrics.averageCharacterWidth,
                                                ...text.split(/\s/).map(word => metrics.advanceWidth(word)))
    readonly property int fittingSize: Math.floor(fullSize * (width - leftPadding - rightPadding) / widestWord)

    font.weight: weight
    font.pixelSize: fittingSize >= Theme.leastSize ? Math.min(fullSize, fittingSize)
                                                   : small ? Theme.leastSize : Theme.smallSize

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: label.fullSize
        font.weight: label.weight
    }
}
