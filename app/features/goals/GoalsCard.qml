// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Savings goals in brief: the first three, a way to the rest, or an invitation to set one.
ColumnLayout {
    id: root

    readonly property alias model: goals
    readonly property alias sheets: sheets

    spacing: 10

    GoalsModel {
        id: goals
    }

    GoalSheets {
        id: sheets

        model: goals
    }

    SectionHeader {
        title: "Savings goals"
        Layout.fillWidth: true

        TextButton {
            objectName: "seeAllGoals"
            visible: goals.count > 0
            text: "See all"
            focusPolicy: Qt.StrongFocus
            onClicked: Nav.openGoals()
        }
    }

    GoalList {
        visible: goals.count > 0
        model: goals
        sheets: sheets
        limit: goals.cardRows
        Layout.fillWidth: true
    }

    TextButton {
        objectName: "moreGoals"
        visible: goals.moreCount > 0
        text: goals.moreCount + " more"
        focusPolicy: Qt.StrongFocus
        Layout.alignment: Qt.AlignHCenter
        onClicked: Nav.openGoals()
    }

    SurfaceCard {
        visible: goals.count === 0
        padding: 20
        implicitHeight: empty.implicitHeight + 2 * padding
        Layout.fillWidth: true

        ColumnLayout {
            id: empty

            width: parent.width
            spacing: 14

            GoalsEmptyState {
                line: "Saving up for a trip, a gadget or an emergency fund? Set a goal and watch it fill up."
                Layout.fillWidth: true
            }

            FilledButton {
                objectName: "newGoalFromCard"
                text: "New goal"
                iconName: "add"
                fill: Theme.secondaryContainer
                ink: Theme.onSecondaryContainer
                leftPadding: 18
                rightPadding: 22
                focusPolicy: Qt.StrongFocus
                onClicked: sheets.openNew()
            }
        }
    }
}
