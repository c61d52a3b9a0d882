import QtQuick
import QtQuick.Window
import Quartello.Ui

Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.line
    border.width: Theme.hairline(Window.width, Window.height)
}
