import QtQuick
import Quartello.Pages
import Quartello.Ui

Card {
    id: row

    required property RemarkRow view

    visible: view.visible
    height: Math.max(description.implicitHeight, remark.height) + 2 * Theme.gap

    ChoiceItem {
        id: box
        view: row.view.CB
        x: Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        caption: description.Spoken.text
    }

    LabelArea {
        view: row.view.CBBut
        x: box.x + box.width
        y: Theme.gap
        width: remark.x - x - Theme.gap
        height: row.height - 2 * y

        LabelItem {
            id: description
            view: row.view.CBDesc
            anchors.fill: parent
        }
    }

    TextFieldItem {
        id: remark
        view: row.view.TXT
        x: row.width - width - Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        caption: "Bemerkung"
        // The next-field key stays among the person's fields: passing through would wipe the prompt.
        input.activeFocusOnTab: false

        FieldHint {
            field: remark
            text: remark.caption
        }
    }
}
