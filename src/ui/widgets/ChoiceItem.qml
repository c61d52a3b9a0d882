import QtQuick
import Quartello.Ui

// A radio button or a check box; `caption` is for screen readers.
ChoiceMark {
    id: choice

    property string caption

    Accessible.role: isCheckBox ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: caption
    Accessible.checked: view.State
    Accessible.onPressAction: choice.tap()
}
