import QtQuick
import QtQuick.Window
import Quartello.Pages
import Quartello.Ui

Rectangle {
    id: map

    required property TargetMap view
    readonly property string verdict: {
        if (!view.Target.located)
            return "Noch keine Entfernung bekannt"
        return view.Target.State ? "Sie sind am Zielort" : "Sie sind nicht am Zielort"
    }

    height: 2 * view.reach.y + marker.height + 2 * Theme.smallGap
    radius: Theme.smallGap
    color: Theme.ground
    Accessible.role: Accessible.Graphic
    Accessible.name: verdict

    Rectangle {
        anchors.centerIn: parent
        width: map.width
        height: Theme.hairline(Window.width, Window.height)
        color: Theme.line
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.hairline(Window.width, Window.height)
        height: map.height
        color: Theme.line
    }

    Rectangle {
        anchors.centerIn: parent
        width: 2 * map.view.tg
        height: width
        radius: map.view.tg
        color: map.view.Target.State ? Theme.accent : Theme.tint
        border.color: Theme.accent
        border.width: 2

        Icon {
            anchors.centerIn: parent
            size: 56
            text: map.view.Target.State ? "check" : "place"
            color: map.view.Target.State ? Theme.inkOnAccent : Theme.accent
        }
    }

    Rectangle {
        id: marker
        visible: map.view.GPSK.visible
        x: (map.width - width) / 2 + map.view.GPSK.x
        y: (map.height - height) / 2 + map.view.GPSK.y
        width: 32
        height: width
        radius: width / 2
        color: Theme.danger
        border.color: Theme.surface
        border.width: 4
    }
}
