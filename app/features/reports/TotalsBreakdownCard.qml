// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A period's spending per day, month, year or category: tabs, three figures, the stacked
// chart of the time views, and rows that open their transactions.
SurfaceCard {
    id: root

    property alias period: totals.period
    property alias startView: totals.startView
    readonly property alias model: totals
    readonly property int collapsedRows: 10
    readonly property int shownRows: totals.expanded ? totals.rows.length : Math.min(totals.rows.length, collapsedRows)

    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding

    TotalsBreakdownModel {
        id: totals
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 14

        PillTabs {
            objectName: "totalsTabs"
            namePrefix: "totalsTab"
            labels: ["Daily", "Monthly", "Yearly", "Category"]
            currentIndex: totals.view
            Layout.fillWidth: true
            onPicked: index => totals.view = index
        }

        FadeOnChange {
            key: totals.view
            implicitHeight: body.implicitHeight
            Layout.fillWidth: true

            ColumnLayout {
                id: body

                width: parent.width
                spacing: 14

                RowLayout {
                    spacing: 12
                    Layout.fillWidth: true

                    Repeater {
                        model: totals.figures

                        ReportFigure {
                            required property var modelData

                            label: modelData.label
                            value: modelData.value
                            caption: modelData.caption
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                        }
                    }
                }

                StackedSpendingChart {
                    visible: totals.view !== TotalsBreakdownModel.Category
                    chart: totals.chart
                    currency: totals.currency
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "totalsEmpty"
                    visible: totals.rows.length === 0
                    text: totals.view === TotalsBreakdownModel.Category ? "No spending recorded for this period."
                                                                        : "Nothing recorded in this period."
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    Layout.topMargin: 4
                }

                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true

                    Repeater {
                        model: totals.rows.slice(0, root.shownRows)

                        TotalRow {
                            required property var modelData

                            title: modelData.title
                            subtitle: modelData.subtitle
                            amount: modelData.amount
                            iconName: modelData.icon || ""
                            iconColor: modelData.color || Theme.primary
                            stackAmounts: modelData.amounts
                            stackColors: modelData.colors
                            stackFraction: modelData.fraction
                            Layout.fillWidth: true
                            onClicked: Nav.openTransactions(modelData.title, modelData.period, modelData.categoryId)
                        }
                    }
                }

                TextButton {
                    objectName: "totalsShowAll"
                    visible: totals.rows.length > root.collapsedRows
                    text: totals.expanded ? "Show less" : "Show all " + totals.rows.length
                    onClicked: totals.expanded = !totals.expanded
                }

                ColumnLayout {
                    visible: totals.view === TotalsBreakdownModel.Category && totals.invested.amount !== undefined
                    spacing: 8
                    Layout.fillWidth: true

                    Divider {
                        Layout.fillWidth: true
                    }

                    TotalRow {
                        objectName: "investedRow"
                        title: "Invested"
                        subtitle: "Kept separate from spending"
                        amount: totals.invested.amount || ""
                        iconName: "trending_up"
                        iconColor: "#059669"
                        showStack: false
                        Layout.fillWidth: true
                        onClicked: Nav.openTransactions("Investments & savings", totals.period, "investments")
                    }
                }
            }
        }

        Text {
            text: "Period: " + totals.period.title + " · tap a row to see its transactions"
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
