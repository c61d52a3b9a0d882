import QtQuick
import Quartello.Pages

Repeater {
    required property HotSpotPage page

    model: page.spotModel

    HotSpotItem {
        required property HotSpot modelData

        hotSpot: modelData
    }
}
