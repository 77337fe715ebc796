// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The Budgets section on the page colour, as the shell shows it.
Rectangle {
    readonly property alias section: section

    color: Theme.background

    BudgetsSection {
        id: section

        objectName: "budgetsSection"
        anchors.fill: parent
    }
}
