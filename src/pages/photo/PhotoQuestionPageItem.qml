pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property PhotoQuestionPage view

    PhotoQuestionRowItem {
        view: page.view.Z1
        captions: page.view.captions
    }

    Optional {
        active: page.view.Z2 !== null

        FollowUpRowItem {
            view: page.view.Z2
        }
    }

    Optional {
        active: page.view.Bilder.visible && page.view.remark !== null

        PhotoGallery {
            boxes: page.view.boxes
            heading: page.view.LabelBilder
            remark: page.view.remark
        }
    }

    Replicator {
        model: page.view.Bilder.visible ? page.view.notes : []

        PhotoNoteItem {
            required property PhotoNote modelData

            view: modelData
            width: page.width
        }
    }
}
