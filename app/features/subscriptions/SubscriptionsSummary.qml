// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// What the subscriptions cost together: every month on the left, every year and how many were
// found on the right.
SurfaceCard {
    id: root

    required property SubscriptionsModel model

    objectName: "subscriptionsSummary"
    padding: 20
    height: row.implicitHeight + 2 * padding

    RowLayout {
        id: row

        width: parent.width
        spacing: 16

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true

            Text {
                text: "Every month"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }

            AnimatedMoney {
                objectName: "monthlyTotal"
                amountMinor: root.model.monthlyTotal
                currency: root.model.currency
                font.family: Theme.displayFont
                font.pixelSize: 30
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

            Text {
                text: "Every year"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
                Layout.alignment: Qt.AlignRight
            }

            Text {
                text: root.model.yearlyText
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 18
                font.weight: Font.Bold
                Layout.alignment: Qt.AlignRight
            }

            Text {
                text: root.model.foundText
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                Layout.alignment: Qt.AlignRight
            }
        }
    }
}
