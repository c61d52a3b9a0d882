import QtQuick
import Quartello.Ui

// Draws whichever view it is given, with that view's own item. The item is made once the running
// handler or step has finished: it is laid out once, with its texts in place, and a view that is
// replaced at once never gets one.
Loader {
    property View content

    function load() {
        if (content)
            setSource(content.itemUrl, { view: content })
    }

    onContentChanged: {
        setSource("")
        Qt.callLater(load) // qmllint disable type
    }
}
