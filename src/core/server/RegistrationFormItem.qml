import QtQuick
import Quartello.Core
import Quartello.Ui

Item {
    id: form

    required property RegistrationForm view

    ScreenTitle {
        id: title
        text: "Tablet einrichten"
    }

    ScrollArea {
        y: title.height
        width: form.width
        // The status line stands below.
        height: form.height - y - Theme.touchSize

        ColumnCard {
            id: card

            BodyText {
                width: card.innerWidth
                bottomPadding: Theme.smallGap
                text: "Dieses Tablet gehört noch zu keinem Vermieter. Bitte tragen Sie die "
                      + "Zugangsdaten Ihrer Verwaltung vollständig ein."
            }

            FieldForm {
                width: card.innerWidth
                fields: form.view.fields
            }
        }
    }
}
