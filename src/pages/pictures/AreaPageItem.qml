import QtQuick
import Quartello.Pages

Item {
    id: page

    required property AreaPage view

    PictureCard {
        pictureSize: page.view.BildVorschau.size
        hint: page.view.hint

        PagePictureItem {
            view: page.view.BildVorschau
        }
    }

    HotSpots {
        page: page.view
    }
}
