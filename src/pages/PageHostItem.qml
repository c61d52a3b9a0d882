import QtQuick
import Quartello.Pages
import Quartello.Ui

// A page's item gets the whole area, title included, since stored coordinates count from its corner.
Item {
    id: host

    required property PageHost view

    visible: view.visible

    // It may get smaller to stay within its two lines, since the page below it begins at a fixed
    // place, but it is never cut.
    ScreenTitle {
        text: host.view.TitelText.shownText
        shrinks: false
        font.pixelSize: host.view.TitelText.fittingSize(text, width, Theme.fontFamily, Font.DemiBold,
                                                        Theme.titleSize, Theme.textSize, 2)
    }

    ViewLoader {
        anchors.fill: parent
        content: host.view.content
    }
}
