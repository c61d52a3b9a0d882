pragma Singleton

import QtQuick

// Every colour and size, named by role. Sizes are design pixels.
QtObject {
    readonly property color ink: "#17212B"
    readonly property color softInk: "#55616E"
    readonly property color ground: "#F3F5F7"
    readonly property color surface: "#FFFFFF"
    readonly property color stripe: "#F8F9FB"
    readonly property color line: "#D5DBE1"
    readonly property color track: "#E3E7EB"
    readonly property color outline: "#7B8794"
    readonly property color scrim: "#9917212B"

    readonly property color accent: "#0B5F6B"
    readonly property color accentPressed: "#07434C"
    readonly property color inkOnAccent: "#FFFFFF"
    readonly property color tint: "#E3F1F2"
    readonly property color tintPressed: "#BFDFE2"
    readonly property color success: "#1B7A3D"
    readonly property color danger: "#B3261E"
    readonly property color dangerPressed: "#851B15"
    readonly property color dangerTint: "#FBE9E7"
    readonly property color locked: "#FFE5E5" // red at a tenth over white
    readonly property color pen: "#0000AA"
    readonly property var markings: ["#FF0000", "#00FF00", "#FF00FF"]

    readonly property color header: "#12303A"
    readonly property color softInkOnHeader: "#C5D3D8"
    readonly property color progress: "#6FD6DE"
    readonly property color progressTrack: "#35515A"
    readonly property color online: "#4ACB84"
    readonly property color offline: "#F0715F"

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int displaySize: 104
    readonly property int figureSize: 38
    readonly property int titleSize: 32
    readonly property int headingSize: 26
    readonly property int textSize: 22
    readonly property int smallSize: 18
    readonly property int captionSize: 16
    readonly property int leastSize: 13
    // Questions and remarks take another line rather than get smaller than smallSize; only the
    // captions of narrow columns may, down to this.
    readonly property int leastCaptionSize: 14
    readonly property int iconSize: 30

    readonly property int touchSize: 56
    readonly property int buttonHeight: 64
    readonly property int rowHeight: 88
    readonly property int radius: 10
    readonly property int smallGap: 8
    readonly property int gap: 12
    readonly property int padding: 20

    // Stored coordinates depend on these.
    readonly property int designWidth: 800
    readonly property int designHeight: 1232
    readonly property int headerHeight: 68
    readonly property int menuHeight: 104
    readonly property int margin: 28
    readonly property int titleHeight: 96
    readonly property rect editorFrame: Qt.rect(54, 164, 692, 836)

    // How much the design is scaled to fit a window of that size.
    function zoom(width: real, height: real): real {
        return Math.min(width / designWidth, height / designHeight)
    }

    // A line one pixel of the screen wide, for a window of that size: where the design is shown
    // smaller, a line of one design pixel falls between the screen's pixels, and some of its sides
    // vanish.
    function hairline(width: real, height: real): real {
        const scale = zoom(width, height)
        return scale > 0 && scale < 1 ? 1 / scale : 1
    }
}
