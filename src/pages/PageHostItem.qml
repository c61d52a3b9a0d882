import QtQuick
import Quartello.Pages
import Quartello.Ui

// A page's item gets the whole area, title included, since stored coordinates count from its corner.
Item {
    id: host

    required property PageHost view

    visible: view.visible

    ScreenTitle {
        text: host.view.TitelText.text
    }

    ViewLoader {
        anchors.fill: parent
        content: host.view.content
    }
}
