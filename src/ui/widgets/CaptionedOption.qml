import QtQuick
import Quartello.Ui

// A radio button with a fixed caption that can be tapped too.
Row {
    id: row

    required property RadioButton option
    required property Button area
    required property string caption

    ChoiceItem {
        view: row.option
        caption: row.caption
    }

    LabelArea {
        view: row.area
        width: text.implicitWidth + Theme.padding

        BodyText {
            id: text
            height: parent.height
            text: row.caption
        }
    }
}
