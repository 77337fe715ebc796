// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Six-month trend": income beside net spending for each of the last six months.
ColumnLayout {
    id: root

    // HomeModel.trend: {values, labels, readouts, top}.
    property var trend: ({})

    objectName: "trendCard"
    spacing: 10

    SectionHeader {
        title: "Six-month trend"
        Layout.fillWidth: true
    }

    SurfaceCard {
        padding: 16
        implicitHeight: body.implicitHeight + 2 * padding
        Layout.fillWidth: true

        Column {
            id: body

            width: parent.width
            spacing: 12

            ChartLegend {
                entries: [
                    { label: "Income", color: Theme.income },
                    { label: "Spent", color: Theme.expense }
                ]
            }

            BarChart {
                id: chart

                objectName: "trendChart"
                width: parent.width
                height: 170
                interactive: true
                activeFocusOnTab: true
                duration: 1000
                values: root.trend.values || []
                colors: [Theme.income, Theme.expense]
                labels: root.trend.labels || []
                headroom: 1.2
                cornerRadius: 4
                Accessible.name: "Income and spending, last six months"

                ChartTooltip {
                    anchor: chart.readoutAnchor
                    lines: chart.readoutIndex >= 0 && root.trend.readouts
                           ? root.trend.readouts[chart.readoutIndex][Math.max(0, chart.readoutBar)].split("\n") : []
                }
            }
        }
    }
}
