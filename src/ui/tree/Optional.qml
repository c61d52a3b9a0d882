import QtQuick

// Makes its child, as a sibling, only while `active`. Qt 6.4's Loader cannot do this in a file with
// bound components.
Repeater {
    required property bool active

    model: active ? 1 : 0
}
