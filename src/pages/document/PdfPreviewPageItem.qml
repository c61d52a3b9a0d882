import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property PdfPreviewPage view

    ColumnCard {
        id: card

        width: page.width
        padding: Theme.margin
        spacing: Theme.padding

        BodyText {
            width: card.innerWidth
            text: "Sehen Sie das Protokoll vor dem Abschluss gemeinsam durch. "
                  + "Alle Angaben lassen sich danach noch ändern."
            lineHeight: 1.2
        }

        ButtonItem {
            view: page.view.ButErstellen
            width: card.innerWidth
            icon: "picture_as_pdf"
            text: "PDF erstellen und anzeigen"
            role: Button.Primary
        }
    }
}
