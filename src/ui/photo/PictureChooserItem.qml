import QtQuick
import QtQuick.Dialogs
import Quartello.Ui

Item {
    id: chooser

    required property PictureChooser view

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog
        objectName: "fileDialog"
        title: "Keine Kamera gefunden: Bitte wählen Sie ein Bild"
        currentFolder: chooser.view.folder
        nameFilters: ["Bilder (*.jpg *.jpeg *.png *.webp *.JPG *.JPEG *.PNG)"]
        acceptLabel: "Übernehmen"
        rejectLabel: "Abbrechen"
        onAccepted: chooser.view.choose(selectedFile)
        onRejected: chooser.view.cancel()
    }
}
