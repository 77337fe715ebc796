// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The Home section: the dashboard, with the shell's ways out and the pieces of other screens it
// shows (the add buttons, the savings goals card, a transaction row).
HomePage {
    id: root

    // The shell this section lives in.
    property ShellController shell

    quickActions: Component {
        QuickActions {
            shell: root.shell
        }
    }

    goalsCard: Component {
        GoalsCard {
            objectName: "homeGoalsCard"
        }
    }

    recentRow: Component {
        TransactionRow {
            property var modelData: ({})

            transactionId: modelData.id
            merchant: modelData.merchant
            detail: modelData.detail
            amount: modelData.amount
            amountTone: modelData.tone
            categoryIcon: modelData.icon
            categoryColor: modelData.color
            lastInDay: true
            swipe.enabled: false
            // Inside Home's own card: a soft wash while hovered instead of a day card's slice.
            background: Rectangle {
                radius: 14
                color: parent.hovered ? Theme.surfaceContainerLow : "transparent"
                border.width: parent.visualFocus ? 2 : 0
                border.color: Theme.primary
            }
        }
    }

    onAddExpense: shell.openAddChoice(ShellController.Expense)
    onImportMessage: shell.openAddChoice(ShellController.Message)
    onShowActivity: shell.goTo(1)
    onShowBudgets: shell.goTo(2)
    onOpenReports: request => shell.openReports(request)
    onOpenSubscriptions: Nav.openSubscriptions()
    onOpenInvestments: Nav.openInvestments()
}
