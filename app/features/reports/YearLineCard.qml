// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Twelve months of income against net spending as two curved lines with light areas.
SurfaceCard {
    id: root

    required property TrendsModel model

    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding

    // Beside a taller card the chart takes the extra height.
    ColumnLayout {
        id: column

        width: parent.width
        height: parent.height
        spacing: 12

        ChartLegend {
            entries: [{ label: "Income", color: Theme.income }, { label: "Net spend", color: Theme.expense }]
            Layout.fillWidth: true
        }

        LineChart {
            id: line

            objectName: "yearLine"
            interactive: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 200
            Layout.preferredHeight: 200
            series: root.model.yearSeries
            colors: [Theme.income, Theme.expense]
            showDots: false
            areas: LineChart.AllAreas
            areaOpacity: 0.08
            selectBy: LineChart.ByColumn
            headroom: 1.15
            labels: root.model.yearLabels
            labelEvery: 2
            tickLabels: ticks.map(t => MoneyFormat.axisTick(Math.round(t), root.model.currency))

            ChartTooltip {
                anchor: line.readoutAnchor
                lines: line.readoutPoint >= 0 && root.model.yearReadouts[line.readoutPoint] ? root.model.yearReadouts[line.readoutPoint] : []
            }
        }
    }
}
