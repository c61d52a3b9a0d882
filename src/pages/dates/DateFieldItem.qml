import QtQuick
import Quartello.Pages
import Quartello.Ui

Column {
    id: field

    required property DateField view

    width: view.wide ? 240 : 150
    spacing: Theme.smallGap

    SmallText {
        width: field.width
        horizontalAlignment: Text.AlignHCenter
        text: field.view.caption
    }

    IconButton {
        view: field.view.up
        width: field.width
        height: Theme.buttonHeight
        icon: "expand_less"
        caption: field.view.caption + " vor"
    }

    LabelItem {
        view: field.view.shown
        width: field.width
        height: Theme.buttonHeight
        shrinks: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.figureSize
        font.weight: Font.DemiBold
    }

    IconButton {
        view: field.view.down
        width: field.width
        height: Theme.buttonHeight
        icon: "expand_more"
        caption: field.view.caption + " zurück"
    }
}
