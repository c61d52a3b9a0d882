import QtQuick
import Quartello.Ui

PictureScreen {
    id: screen

    required property CameraScreen view

    title: "Foto aufnehmen"
    buttons: [view.ButAbbruch, view.ButFoto]

    Rectangle {
        id: finder
        y: Theme.editorFrame.y
        width: Theme.designWidth
        height: 900
        color: Theme.ink

        PhotoHint {
            visible: screen.view.BildVorschau.empty
            anchors.fill: parent
            icon: "photo_camera"
            text: "Die Kamera startet …"
            color: Theme.softInkOnHeader
        }

        PictureArea {
            anchors.fill: parent
            view: screen.view.BildVorschau
        }
    }

    LabelItem {
        view: screen.view.status
        y: finder.y + finder.height
        width: Theme.designWidth
        height: Theme.buttonHeight
        horizontalAlignment: Text.AlignHCenter
    }
}
