// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Every kind of chart in the kit, dressed as the screens will use it, for the eye and for
// wiring checks: two columns on a wide window, one on a narrow one.
Rectangle {
    id: root

    readonly property string currency: "INR"
    readonly property var months: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    readonly property var categoryColors: ["#F97316", "#22C55E", "#3B82F6", "#A855F7", "#EAB308", "#EC4899"]
    readonly property var categoryNames: ["Food & dining", "Groceries", "Transport", "Shopping", "Bills", "Entertainment"]

    function compact(minor) {
        return MoneyFormat.compact(Math.round(minor), root.currency)
    }

    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 48

        GridLayout {
            id: grid

            x: 24
            y: 24
            width: parent.width - 48
            columns: width >= 1000 ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16

            // A card with a title over its chart.
            component ChartCard: SurfaceCard {
                id: card

                property string title
                default property alias body: column.data

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                implicitHeight: column.implicitHeight + 2 * padding

                ColumnLayout {
                    id: column

                    width: parent.width
                    spacing: 12

                    Text {
                        text: card.title
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 15
                        font.weight: Font.Bold
                    }
                }
            }

            ChartCard {
                title: "Invested each month"

                BarChart {
                    id: invested

                    objectName: "investedChart"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    values: [1500000, 1500000, 2000000, -300000, 1500000, 2500000, 1500000, 0, 1800000, 3500000, 1500000, 1700000]
                    colors: ["#059669"]
                    barWidth: 14
                    cornerRadius: 5
                    headroom: 1.2
                    labels: root.months
                    labelEvery: 2
                    labelKeepLast: true
                    tickLabels: ticks.map(root.compact)
                    selectedIndex: 9

                    ChartTooltip {
                        anchor: invested.readoutAnchor
                        lines: invested.readoutIndex >= 0
                               ? [root.months[invested.readoutIndex] + " 2026", root.compact(Math.max(0, invested.values[invested.readoutIndex]))]
                               : []
                    }
                }
            }

            ChartCard {
                title: "Six-month trend"

                ChartLegend {
                    entries: [{ label: "Income", color: Theme.income }, { label: "Spent", color: Theme.expense }]
                }

                BarChart {
                    id: trend

                    objectName: "trendChart"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    values: [[8450000, 5210000], [8450000, 6120000], [9100000, 4830000], [8450000, 9260000], [8450000, 5570000], [8900000, 3120000]]
                    colors: [Theme.income, Theme.expense]
                    maxBarWidth: 18
                    labels: root.months.slice(6)
                    selectedIndex: 3
                    selectedBar: 1

                    ChartTooltip {
                        anchor: trend.readoutAnchor
                        lines: trend.readoutIndex >= 0 && trend.readoutBar >= 0
                               ? [trend.readoutBar === 0 ? "Income" : "Spent", root.compact(trend.values[trend.readoutIndex][trend.readoutBar])]
                               : []
                    }
                }
            }

            ChartCard {
                title: "Monthly spending by category"

                BarChart {
                    id: stacked

                    objectName: "stackedChart"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    stacked: true
                    headroom: 1.15
                    tracks: BarChart.SelectedTrack
                    fadeOthers: true
                    values: [[620000, 410000, 180000, 90000], [580000, 395000, 210000, 160000], [700000, 420000, 150000],
                             [655000, 380000, 240000, 310000], [610000, 440000, 190000, 120000], [590000, 405000, 260000, 80000],
                             [720000, 390000, 205000, 140000], [640000, 415000, 230000, 95000], [600000, 430000, 170000, 220000],
                             [680000, 400000, 250000, 130000], [630000, 445000, 185000, 175000], [310000, 210000, 90000]]
                    colors: root.categoryColors.slice(0, 3).concat([Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b, 0.45)])
                    labels: ["Jan '26", "Feb '26", "Mar '26", "Apr '26", "May '26", "Jun '26", "Jul '26", "Aug '26", "Sep '26", "Oct '26", "Nov '26", "Dec '26"]
                    labelFromEnd: true
                    tickLabels: ticks.map(root.compact)
                    selectedIndex: 10
                }

                ChartLegend {
                    Layout.fillWidth: true
                    entries: [{ label: "Food & dining", color: root.categoryColors[0] }, { label: "Groceries", color: root.categoryColors[1] },
                              { label: "Transport", color: root.categoryColors[2] }, { label: "Other categories", color: Theme.onSurfaceVariant }]
                }
            }

            ChartCard {
                title: "Spending by weekday"

                BarChart {
                    id: weekday

                    objectName: "weekdayChart"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 170
                    values: [420000, 380000, 455000, 390000, 610000, 820000, 540000]
                    // The peak in the expense colour, other weekdays in the primary at 55 %, Sunday in gold.
                    slotColors: [0, 1, 2, 3, 4, 5, 6].map(i => i === 5 ? Theme.expense : i === 6 ? Theme.accent
                                                              : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.55))
                    tracks: BarChart.AllTracks
                    showGrid: false
                    duration: 150
                    labels: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
                    emphasizedLabel: 5
                    boldSelectedLabel: false
                    selectedIndex: 4

                    ChartTooltip {
                        readonly property var days: ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]

                        anchor: weekday.readoutAnchor
                        lines: weekday.readoutIndex >= 0 ? [days[weekday.readoutIndex], root.compact(weekday.values[weekday.readoutIndex])] : []
                    }
                }
            }

            ChartCard {
                title: "Where the money went · bar"

                BarChart {
                    id: explorerBars

                    objectName: "explorerBars"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    values: [1840000, 1215000, 640000, 935000, 1420000, 310000, 275000, 520000]
                    slotColors: ["#F97316", "#22C55E", "#3B82F6", "#A855F7", "#EAB308", "#EC4899", "#14B8A6", "#64748B"]
                    headroom: 1.15
                    tracks: BarChart.AllTracks
                    fadeOthers: true
                    maxBarWidth: 26
                    selectedWidthScale: 1.3
                    labels: ["Food", "Groc", "Tran", "Shop", "Bill", "Ente", "Heal", "Trav"]
                    selectedIndex: 4
                }
            }

            ChartCard {
                title: "Income vs spending, 12 months"

                ChartLegend {
                    entries: [{ label: "Income", color: Theme.income }, { label: "Net spend", color: Theme.expense }]
                }

                LineChart {
                    id: yearLine

                    objectName: "yearLine"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    series: [[8450000, 8450000, 9100000, 8450000, 8450000, 8900000, 8450000, 8450000, 12450000, 8450000, 8450000, 8900000],
                             [5210000, 6120000, 4830000, 9260000, 5570000, 3120000, 6010000, 5480000, 7230000, 6640000, -120000, 4150000]]
                    colors: [Theme.income, Theme.expense]
                    areas: LineChart.AllAreas
                    selectBy: LineChart.ByColumn
                    labels: root.months
                    labelEvery: 2
                    tickLabels: ticks.map(root.compact)
                    selectedPoint: 8

                    ChartTooltip {
                        anchor: yearLine.readoutAnchor
                        lines: yearLine.readoutPoint >= 0
                               ? ["Income " + root.compact(yearLine.series[0][yearLine.readoutPoint]),
                                  "Spent " + root.compact(Math.max(0, yearLine.series[1][yearLine.readoutPoint]))]
                               : []
                    }
                }
            }

            ChartCard {
                title: "Where the money went · line"

                LineChart {
                    id: explorerLine

                    objectName: "explorerLine"
                    interactive: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    series: [[1620000, 1840000, 1710000, 1930000, 1780000, 1840000], [1180000, 1090000, 1240000, 1310000, 1150000, 1215000],
                             [520000, 610000, 480000, 700000, 655000, 640000], [0, 0, 2400000, 0, 0, 310000]]
                    colors: ["#F97316", "#22C55E", "#3B82F6", "#EC4899"]
                    showDots: true
                    areas: LineChart.SelectedArea
                    areaOpacity: 0.16
                    labels: root.months.slice(6)
                    selectedSeries: 1
                    selectedPoint: 3
                }
            }

            ChartCard {
                title: "Where the money went · pie"

                RingChart {
                    id: pie

                    objectName: "pieChart"
                    interactive: true
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 200
                    values: [1840000, 1215000, 640000, 935000, 1420000, 310000]
                    colors: root.categoryColors
                    selectedIndex: 1

                    Column {
                        anchors.centerIn: parent
                        width: pie.holeRadius * 1.6

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: pie.selectedIndex >= 0 ? root.categoryNames[pie.selectedIndex] : "Spent"
                            color: Theme.onSurfaceVariant
                            font.family: Theme.bodyFont
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: root.compact(pie.selectedIndex >= 0 ? pie.values[pie.selectedIndex] : 6360000)
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 20
                            font.weight: Font.Bold
                        }
                    }
                }
            }

            ChartCard {
                title: "Net cash flow"

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 112
                    radius: 18
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.brand }
                        GradientStop { position: 1; color: Theme.brandDeep }
                    }

                    Text {
                        x: 18
                        y: 16
                        text: "Saving · 38 transactions"
                        color: "white"
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                    }

                    Text {
                        x: 18
                        y: 44
                        text: "+₹32,400.00"
                        color: "white"
                        font.family: Theme.displayFont
                        font.pixelSize: 28
                        font.weight: Font.Bold
                    }

                    Sparkline {
                        objectName: "sparkline"
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        height: 48
                        values: [3240000, -810000, 4270000, -560000, 2880000, 3240000]
                    }
                }

                RowLayout {
                    spacing: 12

                    Text {
                        text: "Six equal months"
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                    }

                    Sparkline {
                        objectName: "flatSparkline"
                        width: 120
                        height: 36
                        color: Theme.primary
                        values: [5, 5, 5, 5, 5, 5]
                    }
                }
            }

            ChartCard {
                title: "Progress bars"

                Repeater {
                    model: [{ name: "Goa trip", fraction: 0.64, tint: Theme.primary },
                            { name: "Emergency fund", fraction: 1.0, tint: "#059669" }]

                    ColumnLayout {
                        required property var modelData

                        spacing: 6
                        Layout.fillWidth: true

                        Text {
                            text: modelData.name + " · " + Math.floor(modelData.fraction * 100) + "%"
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }

                        ThinBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 8
                            fraction: modelData.fraction
                            color: modelData.tint
                            trackColor: Qt.rgba(modelData.tint.r, modelData.tint.g, modelData.tint.b, 0.14)
                        }
                    }
                }

                Text {
                    text: "Where it goes"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                }

                Repeater {
                    model: [0.58, 0.27, 0.15]

                    ThinBar {
                        required property real modelData

                        objectName: "placeBar"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 6
                        fraction: modelData
                        color: "#059669"
                    }
                }

                Text {
                    text: "Spending rows"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                }

                Repeater {
                    model: [{ amounts: [620000, 410000, 180000], fraction: 1 }, { amounts: [300000, 90000], fraction: 0.42 },
                            { amounts: [0], fraction: 0.3 }]

                    MiniStack {
                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredHeight: 6
                        amounts: modelData.amounts
                        colors: root.categoryColors
                        fraction: modelData.fraction
                    }
                }

                Text {
                    text: "Last 12 months"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                }

                BarChart {
                    id: strip

                    objectName: "investStrip"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    readonly property var amounts: [1500000, 0, 2000000, 0, 1500000, 2500000, 1500000, 0, 1800000, 3500000, 1500000, 1700000]
                    values: amounts
                    slotColors: amounts.map(a => a >= 1 ? "#059669" : Theme.surfaceMuted)
                    headroom: 1
                    minBarFraction: 0.04
                    showGrid: false
                    cornerRadius: 3
                    barWidthRatio: 0.6
                }

                BudgetBar {
                    Layout.fillWidth: true
                    fraction: 0.82
                }
            }

            ChartCard {
                title: "Nothing to show"

                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true

                    BarChart {
                        objectName: "zeroBars"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 140
                        values: [0, 0, 0, 0, 0, 0]
                        tracks: BarChart.AllTracks
                        labels: root.months.slice(0, 6)
                        tickLabels: ticks.map(root.compact)
                    }

                    BarChart {
                        objectName: "oneBar"
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: 140
                        values: [[8450000, 5210000]]
                        colors: [Theme.income, Theme.expense]
                        labels: ["Dec"]
                    }

                    RingChart {
                        objectName: "emptyRing"
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: 120
                        values: [0, 0]
                    }
                }
            }
        }
    }
}
