import QtQuick

// Measures the width that a text takes on one line, for a text beside it that wraps within at most
// that width. A text that wraps lays itself out anew whenever its width is set, so a width drawn
// from its own implicit width would ask for itself again.
BodyText {
    visible: false
    wrapMode: Text.NoWrap
}
