import QtQuick
import Quartello.Ui

PictureScreen {
    id: chooser

    required property PictureChooser view

    title: "Keine Kamera: Bild auswählen"
    buttons: [view.ButAbbruch]

    IconButton {
        id: up
        view: chooser.view.ButOrdner
        x: grid.x
        y: Theme.editorFrame.y
        icon: "arrow_upward"
        caption: "Ordner darüber"
    }

    LabelItem {
        view: chooser.view.Ordner
        x: up.x + up.width + Theme.gap
        y: up.y
        width: grid.x + grid.width - x
        height: up.height
        shrinks: true
    }

    Flow {
        id: grid
        x: Theme.editorFrame.x
        y: up.y + up.height + Theme.gap
        width: Theme.editorFrame.width
        height: 816
        spacing: Theme.gap

        Repeater {
            model: chooser.view.tiles

            FileTileItem {
                required property FileTile modelData

                tile: modelData
                width: 222
                height: 195
            }
        }
    }

    LabelItem {
        id: status
        view: chooser.view.status
        x: grid.x
        y: grid.y + grid.height + Theme.gap
        width: grid.width
        height: Theme.touchSize
        horizontalAlignment: Text.AlignHCenter
        small: true
    }

    IconButton {
        view: chooser.view.ButZurueck
        x: status.x
        y: status.y
        icon: "chevron_left"
        caption: "Vorige Seite"
    }

    IconButton {
        view: chooser.view.ButWeiter
        x: status.x + status.width - width
        y: status.y
        icon: "chevron_right"
        caption: "Nächste Seite"
    }
}
