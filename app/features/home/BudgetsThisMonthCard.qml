// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Budgets this month": the total budget and each category budget, spent against its limit.
ColumnLayout {
    id: root

    // HomeModel.budgets: {label, text, fraction}, the total first.
    property var budgets: []

    signal showBudgets

    objectName: "budgetsThisMonth"
    spacing: 10

    SectionHeader {
        title: "Budgets this month"
        Layout.fillWidth: true
    }

    SurfaceCard {
        tappable: true
        padding: 16
        implicitHeight: rows.implicitHeight + 2 * padding
        Accessible.name: "Budgets this month"
        Layout.fillWidth: true
        onClicked: root.showBudgets()

        ColumnLayout {
            id: rows

            width: parent.width
            spacing: 14

            Repeater {
                model: root.budgets

                ColumnLayout {
                    required property var modelData

                    spacing: 6
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Text {
                            text: modelData.label
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }

                        Text {
                            text: modelData.text
                            color: Theme.onSurfaceVariant
                            font.family: Theme.bodyFont
                            font.pixelSize: 13
                        }
                    }

                    BudgetBar {
                        fraction: modelData.fraction
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
