pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

Item {
    id: bar

    required property MenuBarView view
    // There SAVE is final, and says so.
    required property bool inProtocol
    readonly property int slotGap: 6
    readonly property int slotPitch: (width - 2 * Theme.margin + slotGap) / 6

    implicitHeight: Theme.menuHeight

    Repeater {
        model: bar.view.slotsFromLeft

        MenuSlotItem {
            required property MenuSlot modelData
            required property int index

            view: modelData
            inProtocol: bar.inProtocol
            x: Theme.margin + index * bar.slotPitch
            y: Theme.gap
            width: bar.slotPitch - bar.slotGap
            height: bar.height - 2 * Theme.gap
        }
    }
}
