// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The common building blocks side by side, for the eye and for wiring checks.
Rectangle {
    id: root

    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 64

        ColumnLayout {
            id: column

            x: 32
            y: 32
            width: Math.min(parent.width - 64, 880)
            spacing: 18

            SectionHeader {
                title: "This month"
                Layout.fillWidth: true

                HelpIconButton {
                    objectName: "galleryHelp"
                    topic: HelpTopic.Budgets
                }

                TextButton { text: "See all" }
            }

            TileGrid {
                objectName: "tileGrid"
                requestedColumns: 4
                Layout.fillWidth: true

                StatTile { label: "Income"; amountMinor: 8450000; currency: "INR"; tone: Theme.income; icon: "south_west"; caption: "3 payments" }
                StatTile { label: "Spent"; amountMinor: 2315075; currency: "INR"; tone: Theme.expense; icon: "north_east"; caption: "41 expenses" }
                StatTile { label: "Refunds"; amountMinor: 129900; currency: "INR"; tone: Theme.refund; icon: "undo" }
                StatTile { label: "Invested"; amountMinor: 1500000; currency: "INR"; tone: Theme.accent; icon: "savings"; caption: "SIP and stocks"; tappable: true }
            }

            SurfaceCard {
                padding: 20
                Layout.fillWidth: true
                implicitHeight: bars.implicitHeight + 40

                ColumnLayout {
                    id: bars

                    width: parent.width
                    spacing: 14

                    Repeater {
                        model: [
                            { name: "Groceries", fraction: 0.5, object: "barOnTrack" },
                            { name: "Dining out", fraction: 0.8, object: "barNearLimit" },
                            { name: "Shopping", fraction: 1.2, object: "barOverLimit" }
                        ]

                        ColumnLayout {
                            required property var modelData

                            spacing: 6
                            Layout.fillWidth: true

                            Text {
                                text: modelData.name + " · " + Math.round(modelData.fraction * 100) + "%"
                                color: Theme.onSurface
                                font.family: Theme.bodyFont
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }

                            BudgetBar {
                                objectName: modelData.object
                                fraction: modelData.fraction
                                Layout.fillWidth: true
                            }
                        }
                    }

                    ChartLegend {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        entries: [
                            { label: "Income", color: Theme.income },
                            { label: "Spending", color: Theme.expense },
                            { label: "Refunds", color: Theme.refund },
                            { label: "Invested", color: Theme.accent },
                            { label: "Warning", color: Theme.warning }
                        ]
                    }
                }
            }

            InfoBanner {
                message: "Budgets are per wallet, so each currency has its own."
                Layout.fillWidth: true
            }

            ErrorBanner {
                message: "Could not reach the server. Check your connection and try again."
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: 12
                Layout.fillWidth: true

                FilledButton { text: "Save"; iconName: "check"; Layout.preferredWidth: 160 }
                OutlinedButton { text: "Cancel"; Layout.preferredWidth: 160 }
                TextButton { text: "Learn more"; iconName: "open_in_new" }
                Item { Layout.fillWidth: true }
            }

            BusyButton {
                text: "Signing in"
                busy: true
                Layout.preferredWidth: 240
            }
        }
    }

    ToastHost {
        anchors.fill: parent
    }
}
