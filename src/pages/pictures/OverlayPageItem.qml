import QtQuick
import Quartello.Pages
import Quartello.Ui

Item {
    id: page

    required property OverlayPage view

    PictureCard {
        id: card

        // How much larger the editor shows the picture, in whose coordinates the markings are.
        readonly property real zoom: Math.min(Theme.editorFrame.width / width,
                                              Theme.editorFrame.height / height)

        pictureSize: page.view.BildVorschau.size
        hint: page.view.editable ? "Tippen Sie auf das Bild, um darauf zu zeichnen." : ""

        PagePictureItem {
            view: page.view.BildVorschau
            opacity: page.view.editable && page.view.ButFoto.down ? 0.7 : 1
        }

        Markings {
            visible: page.view.editable
            width: card.width * card.zoom
            height: card.height * card.zoom
            scale: 1 / card.zoom
            transformOrigin: Item.TopLeft
            area: page.view.markings
        }

        LabelItem {
            view: page.view.LadeStatus
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            color: Theme.softInk
        }

        OverlayMark {
            visible: page.view.OverlaySim.visible
            x: card.width - width - Theme.smallGap
            y: Theme.smallGap
        }

        TouchArea {
            anchors.fill: parent
            view: page.view.ButFoto
            Accessible.name: "Auf dem Bild zeichnen"
        }
    }
}
