pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property InfoPage view

    Replicator {
        model: page.view.paragraphs

        ColumnCard {
            id: card

            required property Label modelData

            visible: modelData.visible
            width: page.width
            padding: Theme.margin
            spacing: Theme.padding

            LabelItem {
                view: page.view.headLine
                width: card.innerWidth
                color: Theme.accent
                font.weight: Font.DemiBold
            }

            LabelItem {
                view: page.view.title
                width: card.innerWidth
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
            }

            LabelItem {
                view: card.modelData
                width: card.innerWidth
                // Only rich text parts paragraphs and indents the later lines of a list item.
                textFormat: /<(p|li)>/.test(text) ? Text.RichText : Text.StyledText
                lineHeight: 1.2
            }
        }
    }
}
