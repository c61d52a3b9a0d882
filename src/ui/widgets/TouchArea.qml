import QtQuick
import Quartello.Ui

// Hands the touches on its area to a button. It draws nothing; its children do.
ButtonArea {
    id: area

    Accessible.role: Accessible.Button
    Accessible.onPressAction: area.tap()
}
