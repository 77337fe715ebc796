// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The Budgets section: the month's budgets, and the savings goals below them (with a way to
// their page beside the heading).
BudgetsPage {
    id: root

    // The shell this section lives in.
    property var shell

    headerActions: TextButton {
        objectName: "openGoals"
        text: "Savings goals"
        iconName: "flag"
        focusPolicy: Qt.StrongFocus
        onClicked: Nav.openGoals()
    }

    GoalsCard {
        objectName: "goalsCard"
        Layout.fillWidth: true
    }
}
