import QtQuick
import Quartello.Ui

BodyText {
    width: parent.width
    height: Theme.titleHeight
    shrinks: true
    font.pixelSize: Theme.titleSize
    font.weight: Font.DemiBold
}
