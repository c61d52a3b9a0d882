import QtQuick
import Quartello.Ui

TouchArea {
    id: slot

    required property bool inProtocol
    readonly property var faces: ({
        BACK: { icon: "arrow_back", caption: "Zurück" },
        BACKLAST: { icon: "arrow_back", caption: "Zurück" },
        NEXT: { icon: "arrow_forward", caption: "Weiter", primary: true },
        SAVE: { icon: "check", caption: inProtocol ? "Abschließen" : "Speichern", primary: true },
        MENU: { icon: "menu", caption: "Menü" },
        RELOAD: { icon: "refresh", caption: "Neu laden" },
        CHAPTERMENU: { icon: "list", caption: "Kapitel" },
        SKIPBACK: { icon: "first_page", caption: "Kapitel zurück" },
        SKIPFOR: { icon: "last_page", caption: "Kapitel vor" },
        BREAK: { icon: "pause", caption: "Unterbrechen" },
        ENDE: { icon: "delete", caption: "Verwerfen" }
    })
    readonly property var face: faces.hasOwnProperty(view.text)
                                ? faces[view.text] : { icon: "help_outline", caption: view.text }

    Accessible.name: face.caption

    ButtonFace {
        id: plate
        down: slot.view.down
        role: slot.face.primary ? Button.Primary : Button.Plain
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        text: slot.face.icon
        color: plate.ink
    }

    BodyText {
        x: 3
        y: 46
        width: slot.width - 2 * x
        height: 24
        shrinks: true
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        text: slot.face.caption
        color: plate.ink
        font.pixelSize: Theme.captionSize
        font.weight: Font.DemiBold
    }
}
