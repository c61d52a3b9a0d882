pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Rectangle {
    id: picture

    required property PagePicture view

    width: view.size.width
    height: view.size.height
    color: Theme.surface
    Accessible.role: Accessible.Graphic
    Accessible.name: "Bild"

    PictureArea {
        anchors.fill: parent
        view: picture.view
    }

    Optional {
        active: picture.view.ResKitFehler.visible

        PhotoHint {
            width: picture.width
            height: picture.height
            icon: "broken_image"
            text: "Das Bild zu dieser Seite fehlt auf dem Tablet.\nBisherige Eingaben bleiben erhalten."
            color: Theme.softInk
        }
    }
}
