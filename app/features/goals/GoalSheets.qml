// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The sheets and the dialog a goal list opens: the actions of a goal, the goal form, the money
// sheet and the delete question, wired to each other.
Item {
    id: root

    required property GoalsModel model
    readonly property alias actions: actions
    readonly property alias goalSheet: goalSheet
    readonly property alias moneySheet: moneySheet
    readonly property alias deleteDialog: deleteDialog

    // Only the popups show; they live in the window's overlay.
    visible: false

    function openNew() {
        goalSheet.openNew()
    }

    function openActions(goalId) {
        const rows = model.rows
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].id === goalId) {
                actions.openFor(rows[i])
                return
            }
        }
    }

    function addMoney(goalId) {
        moneySheet.openFor(goalId, false)
    }

    GoalActionsSheet {
        id: actions

        onChosen: (action, goalId) => {
            if (action === "add")
                moneySheet.openFor(goalId, false)
            else if (action === "takeOut")
                moneySheet.openFor(goalId, true)
            else if (action === "edit")
                goalSheet.openFor(goalId)
            else if (action === "delete")
                deleteDialog.ask(goalId, root.model.deletePrompt(goalId))
        }
    }

    GoalSheet {
        id: goalSheet
    }

    GoalMoneySheet {
        id: moneySheet
    }

    GoalDeleteDialog {
        id: deleteDialog

        onAccepted: root.model.deleteWithUndo(goalId)
    }
}
