// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Every savings goal of the wallet: how much is saved towards all of them, then the goals.
// "New goal" floats at the bottom right.
ScrollPage {
    id: root

    readonly property alias model: goals
    readonly property alias sheets: sheets

    objectName: "goalsPage"
    title: "Savings goals"
    maxContentWidth: 720

    GoalsModel {
        id: goals
    }

    SurfaceCard {
        objectName: "goalsSummary"
        visible: goals.count > 0
        width: root.contentWidth
        padding: 18
        implicitHeight: summary.implicitHeight + 2 * padding

        ColumnLayout {
            id: summary

            width: parent.width
            spacing: 8

            Text {
                text: "Saved towards your goals"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }

            Text {
                text: goals.totalLine
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 24
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            ThinBar {
                fraction: goals.totalFraction
                color: Theme.primary
                implicitHeight: 8
                Layout.fillWidth: true
                Layout.preferredHeight: 8
            }
        }
    }

    GoalList {
        visible: goals.count > 0
        width: root.contentWidth
        model: goals
        sheets: sheets
    }

    Item {
        visible: goals.count === 0
        width: 1
        height: 48
    }

    GoalsEmptyState {
        visible: goals.count === 0
        width: root.contentWidth
        centred: true
        heading: "No goals yet"
        line: "Name what you are saving for and how much it needs. Add money to it whenever you put some aside."
    }

    FilledButton {
        objectName: "newGoal"
        parent: root
        text: "New goal"
        iconName: "add"
        focusPolicy: Qt.StrongFocus
        leftPadding: 20
        rightPadding: 22
        implicitHeight: 52
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        onClicked: sheets.openNew()
    }

    GoalSheets {
        id: sheets

        model: goals
    }
}
