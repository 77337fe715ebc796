// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// "Investments & savings": the investments overview on a page of its own.
ScrollPage {
    id: root

    readonly property alias model: overview.model

    objectName: "investmentsPage"
    title: "Investments & savings"
    maxContentWidth: 820

    InvestmentsOverview {
        id: overview

        width: root.contentWidth
        // A new expense in the investment category.
        onRecordInvestment: Nav.openTransactionSheet({ initialType: 0, initialCategoryId: "investments" })
        onOpenTransaction: id => Nav.openTransactionSheet({ existingId: id })
        onSeeAll: Nav.openTransactions("Investments & savings", Periods.preset(Periods.AllTime), "investments")
    }
}
