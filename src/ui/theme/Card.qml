import QtQuick
import Quartello.Ui

Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.line
}
