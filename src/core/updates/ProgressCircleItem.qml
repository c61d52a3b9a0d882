import QtQuick
import QtQuick.Shapes
import Quartello.Core
import Quartello.Ui

Item {
    id: circle

    required property ProgressCircle view
    readonly property int percent: view.position - 1

    implicitHeight: 200
    Accessible.role: Accessible.ProgressBar
    Accessible.name: figure.text

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: circle.height
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.track
        border.width: 16
    }

    Shape {
        anchors.fill: track

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.accent
            strokeWidth: track.border.width
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: track.radius
                centerY: centerX
                radiusX: track.radius - track.border.width / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 3.6 * circle.percent
            }
        }
    }

    BodyText {
        id: figure
        anchors.centerIn: parent
        text: circle.percent + " %"
        font.pixelSize: Theme.titleSize
        font.weight: Font.DemiBold
    }
}
