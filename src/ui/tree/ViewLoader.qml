import QtQuick
import Quartello.Ui

// Draws whichever view it is given, with that view's own item.
Loader {
    property View content

    onContentChanged: content ? setSource(content.itemUrl, { view: content }) : setSource("")
}
