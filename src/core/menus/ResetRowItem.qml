import QtQuick
import Quartello.Core
import Quartello.Ui

ColumnCard {
    id: card

    required property ResetRow view

    padding: Theme.gap + 4
    spacing: Theme.smallGap

    BodyText {
        width: card.innerWidth
        text: card.view.title
        font.weight: Font.DemiBold
    }

    SmallText {
        width: card.innerWidth
        text: card.view.description
    }

    Row {
        spacing: Theme.gap

        Row {
            id: scope

            ChoiceItem {
                view: card.view.CB
                caption: scopeText.text
            }

            LabelArea {
                view: card.view.captionArea
                width: scopeText.implicitWidth + Theme.gap

                BodyText {
                    id: scopeText
                    height: parent.height
                    text: "Alle Konten"
                }
            }
        }

        TextFieldItem {
            id: code
            view: card.view.Pass
            width: card.innerWidth - scope.width - reset.width - 2 * Theme.gap
            wraps: false
            caption: "Administrator-Code"

            FieldHint {
                field: code
                text: code.caption
            }
        }

        ButtonItem {
            id: reset
            view: card.view.ButReset
            width: 184
            height: Theme.touchSize
        }
    }
}
