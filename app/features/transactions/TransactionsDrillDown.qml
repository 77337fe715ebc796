// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The transactions page on a page of its own, above the main window: a title, a period (any
// range) and maybe one category, set by the screen that opened it. Its rows open a transaction
// sheet of its own; Escape or the back button leave it.
FocusScope {
    id: root

    property string title
    property string categoryId
    property periodSelection period: Periods.preset(Periods.AllTime)
    readonly property alias model: list.model

    objectName: "transactionsDrillDown"
    focus: true
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: Nav.pop()

    TransactionsPage {
        id: list

        anchors.fill: parent
        title: root.title
        initialCategoryId: root.categoryId
        initialPeriod: root.period
        onOpenTransaction: id => Nav.openTransactionSheet({ existingId: id })
        onPeriodChipClicked: {
            periodSheet.current = list.model.period
            periodSheet.offerAllTime = true
            periodSheet.open()
        }
    }

    PeriodSheet {
        id: periodSheet

        objectName: "drillDownPeriodSheet"
        onChosen: selection => list.model.period = selection
        onClosed: root.forceActiveFocus()
    }
}
