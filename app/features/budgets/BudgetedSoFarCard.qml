// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Without a total budget: what the categories that have a budget spent, against their sum.
SurfaceCard {
    id: root

    required property BudgetsMonthModel model

    padding: 18
    // From what the card holds, never from its own width, so that the page's layout settles.
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        Text {
            text: "Budgeted so far"
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            AnimatedMoney {
                amountMinor: root.model.soFar.spentMinor || 0
                currency: root.model.currency
                font.family: Theme.displayFont
                font.pixelSize: 30
                font.weight: Font.Bold
                // Its own width while there is room; shorter, with an ellipsis, when there is not.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
            }

            Text {
                text: root.model.soFar.ofLine || ""
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 15
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                Layout.alignment: Qt.AlignBaseline
            }
        }

        BudgetBar {
            fraction: root.model.soFar.fraction || 0
            Layout.fillWidth: true
        }
    }
}
