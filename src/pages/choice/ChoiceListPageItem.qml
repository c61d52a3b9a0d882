import QtQuick
import Quartello.Pages
import Quartello.Ui

PageColumn {
    id: page

    required property ChoiceListPage view
    readonly property int rowHeight: view.list.rows.length > 8 ? Theme.buttonHeight : Theme.rowHeight

    ChoiceGroupItem {
        view: page.view.list
        rowHeight: page.rowHeight
    }

    ChoiceGroupItem {
        view: page.view.options
        rowHeight: page.rowHeight
    }
}
