import QtQuick
import Quartello.Ui

// A photo where the overlay editor shows it, with its markings. Taps on it set markers, so the
// photo box is worked by a button below.
Item {
    id: photo

    required property FotoCam box
    required property DrawingArea markings

    width: Theme.editorFrame.width
    height: Theme.editorFrame.height

    PhotoHint {
        visible: !photo.box.Bild
        anchors.fill: parent
        icon: "image"
        text: "Nehmen Sie zuerst unten ein Foto auf."
        color: Theme.softInk
    }

    PhotoPictureItem {
        anchors.fill: parent
        view: photo.box.BildVorschau
    }

    Markings {
        anchors.fill: parent
        area: photo.markings
    }

    Item {
        readonly property FotoCam view: photo.box

        y: photo.height + 4 * Theme.gap
        width: photo.width
        height: Theme.buttonHeight

        ButtonItem {
            anchors.fill: parent
            view: photo.box.ButFoto
            icon: photo.box.Bild ? "edit" : "photo_camera"
            text: photo.box.Bild ? "Foto bearbeiten" : "Foto aufnehmen"
        }
    }
}
