import QtQuick
import Quartello.Ui

TouchArea {
    id: area

    required property FileTile tile

    view: tile
    Accessible.name: tile.fileName

    ButtonFace {
        down: area.tile.down
    }

    Icon {
        visible: area.tile.folder
        anchors.centerIn: picture
        size: 96
        text: "folder"
    }

    PhotoPictureItem {
        id: picture
        view: area.tile.BildVorschau
        x: Theme.smallGap
        y: Theme.smallGap
        width: area.width - 2 * x
        height: caption.y - y
    }

    SmallText {
        id: caption
        x: picture.x
        y: area.height - height
        width: picture.width
        height: 44
        shrinks: true
        horizontalAlignment: Text.AlignHCenter
        text: area.tile.fileName
        color: Theme.ink
    }
}
