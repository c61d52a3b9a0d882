import QtQuick
import Quartello.Ui

// Lies behind a page with number fields: a tap beside everything puts the pad away.
MouseArea {
    required property TastaturNumbers pad

    anchors.fill: parent
    onClicked: pad.endEditing()
    Accessible.ignored: true
}
