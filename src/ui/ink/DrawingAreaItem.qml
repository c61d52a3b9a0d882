import QtQuick
import Quartello.Ui

// Hands a finger's way to a drawing area. The InkLayers that show it are its children.
MouseArea {
    required property DrawingArea view
    // Where this item's corner lies in the design.
    required property point origin

    preventStealing: true
    onPressed: mouse => view.StartPaint(Qt.point(origin.x + mouse.x, origin.y + mouse.y))
    onPositionChanged: mouse => {
        if (contains(Qt.point(mouse.x, mouse.y)))
            view.DoPaint(Qt.point(origin.x + mouse.x, origin.y + mouse.y))
    }
    Accessible.role: Accessible.Canvas
}
