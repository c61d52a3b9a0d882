import QtQuick
import Quartello.Pages
import Quartello.Ui

ChoiceArea {
    id: spot

    required property HotSpot hotSpot
    readonly property bool isMarker: hotSpot.kind === HotSpot.ResFlashButton
    readonly property bool filled: hotSpot.State || hotSpot.BUT.down || isMarker
    readonly property color tint: hotSpot.tint
    // By kind.
    readonly property var icons: [hotSpot.State ? "radio_button_checked" : "radio_button_unchecked",
        hotSpot.State ? "check_box" : "check_box_outline_blank", "info", "close"]

    view: hotSpot
    x: hotSpot.shown.x
    y: hotSpot.shown.y
    width: hotSpot.shown.width
    height: hotSpot.shown.height
    Accessible.role: [Accessible.RadioButton, Accessible.CheckBox, Accessible.Button,
        Accessible.Button][hotSpot.kind]
    Accessible.name: isMarker ? "Markierung entfernen" : "Bereich " + hotSpot.number
    Accessible.checked: hotSpot.State
    Accessible.onPressAction: spot.tap()

    Rectangle {
        anchors.fill: parent
        radius: spot.isMarker ? width / 2 : 4
        color: spot.filled ? Qt.rgba(spot.tint.r, spot.tint.g, spot.tint.b, 0.3) : "transparent"
        border.color: spot.tint
        border.width: spot.filled ? 4 : 2
    }

    // On a plate, to be seen on any picture.
    Rectangle {
        // What is there to be read about stays uncovered.
        readonly property int inset: spot.hotSpot.kind === HotSpot.ResButton ? -width / 2 : 6

        x: spot.isMarker ? (spot.width - width) / 2 : spot.width - width - inset
        y: spot.isMarker ? (spot.height - height) / 2 : inset
        width: Theme.iconSize
        height: width
        radius: spot.hotSpot.kind === HotSpot.ResCheckButton ? 4 : width / 2
        color: Theme.surface

        Icon {
            text: spot.icons[spot.hotSpot.kind]
            color: spot.tint
        }
    }
}
