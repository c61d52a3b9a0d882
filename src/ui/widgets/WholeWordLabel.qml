import QtQuick
import Quartello.Ui

// A plain label for a narrow column. It breaks only between syllables and takes another line rather
// than a smaller size; it gets smaller, down to its least size, only for a syllable wider than the
// column or, with `lines`, to stay within so many lines.
LabelItem {
    property int weight: Font.Normal
    // The caption of a column, which may be smaller than a question.
    property bool caption: false
    property int lines: 0

    font.weight: weight
    font.pixelSize: view.fittingSize(text, width - leftPadding - rightPadding, Theme.fontFamily, weight,
                                     small ? Theme.smallSize : Theme.textSize,
                                     caption ? Theme.leastCaptionSize : Theme.smallSize, lines)
}
