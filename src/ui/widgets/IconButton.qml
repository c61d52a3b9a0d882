import QtQuick
import Quartello.Ui

// A button with an icon alone; `caption` is for screen readers.
IconPlate {
    id: button

    required property string caption

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: button.tap()
}
