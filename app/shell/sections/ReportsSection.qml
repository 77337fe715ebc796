// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The Reports section: the reports page, told of every request the shell hands on, with the
// investments overview as its Investments section.
ReportsPage {
    id: root

    // The shell this section lives in.
    property ShellController shell

    Connections {
        target: root.shell
        function onReportsRequestChanged() {
            root.showRequest(root.shell.reportsRequest)
        }
    }

    // The section is built when first shown, which may be for the request that shows it.
    Component.onCompleted: {
        if (root.shell && root.shell.reportsRequest !== undefined)
            root.showRequest(root.shell.reportsRequest)
    }

    investmentsView: Component {
        InvestmentsOverview {
            onRecordInvestment: Nav.openTransactionSheet({ initialType: 0, initialCategoryId: "investments" })
            onOpenTransaction: id => Nav.openTransactionSheet({ existingId: id })
            onSeeAll: Nav.openTransactions("Investments & savings", Periods.preset(Periods.AllTime), "investments")
        }
    }
}
