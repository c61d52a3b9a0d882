pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

Item {
    id: page

    required property MarkerPage view

    PictureCard {
        pictureSize: page.view.BildVorschau ? page.view.BildVorschau.size
                                            : Qt.size(Theme.editorFrame.width, Theme.editorFrame.height)
        hint: "Tippen setzt eine Markierung. Erneutes Tippen entfernt sie."

        Optional {
            active: page.view.BildVorschau !== null

            PagePictureItem {
                view: page.view.BildVorschau
            }
        }

        Optional {
            active: page.view.Foto1 !== null

            MarkedPhoto {
                box: page.view.Foto1
                markings: page.view.markings
            }
        }

        TouchArea {
            anchors.fill: parent
            view: page.view.ButMain
            onPressed: mouse => page.view.aimAt(Qt.point(mouse.x, mouse.y))
            Accessible.name: "Markierung setzen"
        }
    }

    HotSpots {
        page: page.view
    }
}
