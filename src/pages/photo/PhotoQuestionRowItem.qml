pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

// The question above its answers, which go on in the next line if they must.
ColumnCard {
    id: card

    required property PhotoQuestionRow view
    // A Label for each answer.
    required property var captions

    Column {
        spacing: 2

        LabelItem {
            view: card.view.RBDesc
            width: card.innerWidth
            font.weight: Font.DemiBold
        }

        LabelItem {
            view: card.view.RBSubDesc
            width: card.innerWidth
            small: true
        }
    }

    Flow {
        width: card.innerWidth

        Replicator {
            id: answers
            model: card.view.answers

            Row {
                id: answer

                required property RadioButton modelData
                required property int index

                ChoiceItem {
                    id: option
                    view: answer.modelData
                    caption: caption.text
                }

                LabelArea {
                    view: answer.modelData.BUT
                    width: Math.max(caption.width,
                                    Math.floor(card.innerWidth / answers.count) - option.width)
                    height: caption.height

                    LabelItem {
                        id: caption
                        view: card.captions[answer.index]
                        width: Math.min(oneLine.implicitWidth, card.innerWidth - option.width)
                        height: Math.max(implicitHeight, Theme.touchSize)
                        rightPadding: Theme.smallGap

                        OneLineWidth {
                            id: oneLine
                            text: caption.text
                            textFormat: caption.textFormat
                            font: caption.font
                            rightPadding: caption.rightPadding
                        }
                    }
                }
            }
        }
    }
}
