pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property GpsPage view

    ColumnCard {
        id: card

        width: page.width

        Row {
            spacing: Theme.gap

            CaptionedLabel {
                width: 244
                view: page.view.GPSLat
                caption: "Breitengrad"
            }

            CaptionedLabel {
                width: 244
                view: page.view.GPSLng
                caption: "Längengrad"
            }

            CaptionedLabel {
                width: card.innerWidth - x
                view: page.view.GPSStatus
                caption: "Ortung"
                color: page.view.active ? Theme.success : Theme.danger
            }
        }

        Optional {
            active: page.view.CB !== null

            Row {
                ChoiceItem {
                    id: lock
                    view: page.view.CB
                    caption: "Position festhalten"
                }

                LabelArea {
                    view: page.view.CBBut
                    width: card.innerWidth - lock.width

                    BodyText {
                        height: lock.height
                        text: lock.caption
                    }
                }
            }
        }
    }

    Optional {
        active: page.view.GPSScreen !== null

        ColumnCard {
            width: page.width
            spacing: Theme.padding

            BodyText {
                width: card.innerWidth
                text: map.verdict
                font.pixelSize: Theme.headingSize
                font.weight: Font.DemiBold
            }

            TargetMapItem {
                id: map
                width: card.innerWidth
                view: page.view.GPSScreen
            }

            CaptionedLabel {
                width: card.innerWidth
                view: page.view.GPSRange
                caption: "Entfernung zum Zielort"
            }
        }
    }
}
