// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The total monthly budget of the shown month, or an invitation to set one. Opens the dialog.
SurfaceCard {
    id: root

    required property BudgetsMonthModel model
    readonly property var total: model.total

    tappable: true
    padding: 18
    implicitHeight: (model.hasTotal ? filled.implicitHeight : empty.implicitHeight) + 2 * padding
    Accessible.name: model.hasTotal ? "Total budget" : "Set a total monthly budget"

    RowLayout {
        id: empty

        visible: !root.model.hasTotal
        width: parent.width
        spacing: 14

        ToneCircle {
            icon: "account_balance_wallet"
            size: 44
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: "Set a total monthly budget"
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.Bold
                Layout.fillWidth: true
                elide: Text.ElideRight
            }

            Text {
                text: "One number for everything you spend. Category budgets are optional."
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        Icon {
            name: "chevron_right"
            color: Theme.onSurfaceVariant
        }
    }

    ColumnLayout {
        id: filled

        visible: root.model.hasTotal
        width: parent.width
        spacing: 10

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Text {
                text: "Total budget"
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.Bold
            }

            MonthOnlyTag {
                visible: root.total.monthOnly === true
            }

            BudgetStatusLabel {
                objectName: "totalStatus"
                text: root.total.status || ""
                tone: root.total.tone || ""
            }

            Item {
                Layout.fillWidth: true
            }

            Icon {
                name: "edit"
                size: 18
                color: Theme.onSurfaceVariant
            }
        }

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            AnimatedMoney {
                amountMinor: root.total.spentMinor || 0
                currency: root.model.currency
                font.family: Theme.displayFont
                font.pixelSize: 30
                font.weight: Font.Bold
                Layout.maximumWidth: parent.width - 110
            }

            Text {
                text: root.total.limitText || ""
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 15
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
        }

        BudgetBar {
            fraction: root.total.fraction || 0
            Layout.fillWidth: true
        }

        Text {
            text: root.total.leftLine || ""
            color: root.total.over ? Theme.expense : Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            font.weight: root.total.over ? Font.Bold : Font.Normal
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Divider {
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Icon {
                visible: root.total.allocation !== "none"
                name: root.total.allocation === "overTotal" ? "warning" : "pie_chart"
                size: 18
                color: root.total.allocation === "overTotal" ? Theme.warning : Theme.onSurfaceVariant
            }

            Text {
                objectName: "allocationLine"
                text: root.total.allocationLine || ""
                color: root.total.allocation === "overTotal" ? Theme.warning : Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
