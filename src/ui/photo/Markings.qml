pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

// The strokes of an overlay. It shows the middle of the editor's frame, as much as its size takes.
Item {
    id: markings

    required property DrawingArea area

    Repeater {
        model: Theme.markings.length

        InkLayer {
            required property int index

            width: markings.width
            height: markings.height
            area: markings.area
            origin: Qt.point(Theme.editorFrame.x + (Theme.editorFrame.width - width) / 2,
                             Theme.editorFrame.y + (Theme.editorFrame.height - height) / 2)
            colour: index + 1
            penColor: Theme.markings[index]
            penWidth: 5
            opacity: 0.7
        }
    }
}
