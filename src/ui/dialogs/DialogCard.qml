import QtQuick
import Quartello.Ui

// The frame of a dialog: icon and title, a body that scrolls when it is long, and `footer`, which
// stays in sight. Children of both take `innerWidth`.
Item {
    id: dialog

    default property alias content: body.content
    property alias footer: footerColumn.data
    property alias spacing: body.spacing
    required property string title
    property string icon
    property bool alarming: false
    property int cardWidth: 640
    readonly property int innerWidth: cardWidth - 2 * inset
    readonly property int inset: 32

    Card {
        x: (dialog.width - width) / 2
        y: Math.round((dialog.height - height) * 0.4)
        width: dialog.cardWidth
        height: footerColumn.y + footerColumn.height + dialog.inset
        radius: 2 * Theme.radius
        border.width: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        Rectangle {
            id: badge
            visible: dialog.icon !== ""
            x: dialog.inset
            y: dialog.inset
            width: Theme.touchSize
            height: width
            radius: width / 2
            color: dialog.alarming ? Theme.dangerTint : Theme.tint

            Icon {
                anchors.centerIn: parent
                text: dialog.icon
                color: dialog.alarming ? Theme.danger : Theme.accent
            }
        }

        BodyText {
            id: heading
            x: dialog.inset
            y: dialog.inset
            width: dialog.innerWidth
            height: Math.max(implicitHeight, Theme.touchSize)
            leftPadding: badge.visible ? badge.width + Theme.padding : 0
            text: dialog.title
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }

        ScrollArea {
            id: body
            x: dialog.inset
            y: heading.y + heading.height + Theme.padding
            width: dialog.innerWidth
            height: Math.min(contentHeight, dialog.height - y - footerColumn.height
                             - 2 * dialog.inset - 2 * Theme.margin)
        }

        Column {
            id: footerColumn
            x: dialog.inset
            y: body.y + body.height + (height > 0 ? Theme.margin : 0)
            width: dialog.innerWidth
            spacing: Theme.gap
        }
    }
}
