// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Invested each month": a bar per month of the last twelve, with the month and its amount
// above the bar under the pointer or the one tapped.
ColumnLayout {
    id: root

    required property InvestmentsModel model
    required property color green

    spacing: 10

    SectionHeader {
        title: "Invested each month"
        Layout.fillWidth: true
        Layout.topMargin: 6
    }

    SurfaceCard {
        padding: 16
        Layout.fillWidth: true
        Layout.preferredHeight: (root.model.anyMonthPositive ? 180 : nothing.implicitHeight) + 2 * padding

        BarChart {
            id: chart

            objectName: "investedChart"
            visible: root.model.anyMonthPositive
            width: parent.width
            height: 180
            interactive: true
            activeFocusOnTab: true
            values: root.model.monthValues
            colors: [root.green]
            barWidth: 14
            cornerRadius: 5
            headroom: 1.2
            labels: root.model.monthLabels
            labelEvery: 2
            labelFromEnd: true
            labelKeepLast: true
            tickLabels: ticks.map(t => MoneyFormat.axisTick(t, root.model.currency))
            Accessible.name: "Invested each month"

            ChartTooltip {
                objectName: "investedReadout"
                anchor: chart.readoutAnchor
                lines: chart.readoutIndex >= 0 ? root.model.monthReadouts[chart.readoutIndex].split("\n") : []
            }
        }

        Text {
            id: nothing

            visible: !root.model.anyMonthPositive
            width: parent.width
            text: "Nothing put in during the last 12 months."
            wrapMode: Text.WordWrap
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
        }
    }
}
