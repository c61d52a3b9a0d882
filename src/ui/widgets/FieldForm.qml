pragma ComponentBehavior: Bound

import QtQuick
import Quartello.Ui

// A list of FormFields, set in lines from the left.
Flow {
    id: form

    property alias fields: repeater.model

    spacing: Theme.gap

    Replicator {
        id: repeater

        CaptionedField {
            required property FormField modelData

            field: modelData
            caption: modelData.caption
            width: Math.floor((form.width + form.spacing) * modelData.sixths / 6) - form.spacing
        }
    }
}
