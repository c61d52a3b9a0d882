import QtQuick
import Quartello.Selection
import Quartello.Ui

Item {
    id: screen

    required property NeuAltScreen view

    ScreenTitle {
        text: "Was möchten Sie tun?"
    }

    Column {
        y: Theme.titleHeight
        width: screen.width
        spacing: Theme.padding

        ChoiceTile {
            view: screen.view.ButNeuesProtokoll
            icon: "note_add"
            title: "Neues Protokoll"
            detail: "Mieter und Vorlage wählen"
        }

        ChoiceTile {
            view: screen.view.ButAltesProtokoll
            icon: "edit"
            title: "Protokoll fortsetzen"
            detail: screen.view.inWorkCount === 1 ? "Ein Protokoll ist in Arbeit"
                                                  : `${screen.view.inWorkCount} Protokolle sind in Arbeit`
        }
    }
}
