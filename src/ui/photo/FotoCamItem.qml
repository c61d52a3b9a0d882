pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

// A photo box of any size. The photo is fitted and centred in the whole of it.
Item {
    id: box

    required property FotoCam view

    visible: view.visible

    TouchArea {
        id: area
        anchors.fill: parent
        view: box.view.ButFoto
        Accessible.name: box.view.Bild ? "Foto bearbeiten" : hint.text

        ButtonFace {
            down: area.view.down
        }

        PhotoHint {
            id: hint
            visible: !box.view.Bild
            anchors.fill: parent
            icon: "photo_camera"
            text: "Foto aufnehmen"
            color: Theme.accent
        }

        Optional {
            active: box.view.Bild

            PhotoPictureItem {
                view: box.view.BildVorschau
                width: box.width
                height: box.height
                opacity: area.view.down ? 0.7 : 1
            }
        }
    }

    Optional {
        active: box.view.OverlaySim.visible

        OverlayMark {
            x: box.width - width - Theme.smallGap
            y: Theme.smallGap
        }
    }
}
