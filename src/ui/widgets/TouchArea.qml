import QtQuick
import Quartello.Ui

// Hands the touches on its area to a button. It draws nothing; its children do.
MouseArea {
    required property Button view

    visible: view.visible
    onPressed: view.press()
    onReleased: view.release()
    onExited: view.cancel()
    onCanceled: view.cancel()
    Accessible.role: Accessible.Button
    Accessible.onPressAction: {
        view.press()
        view.release()
    }
}
