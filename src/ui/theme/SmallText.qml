import Quartello.Ui

// A second line or a caption.
BodyText {
    color: Theme.softInk
    font.pixelSize: Theme.smallSize
}
