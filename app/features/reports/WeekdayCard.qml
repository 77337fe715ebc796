// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Which days of the week the period's spending falls on: a sentence naming the peak day and
// the weekend's share, over seven bars.
SurfaceCard {
    id: root

    required property TrendsModel model
    readonly property bool empty: root.model.weekdayPeak < 0

    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding

    // Beside a taller card the chart takes the extra height.
    ColumnLayout {
        id: column

        width: parent.width
        height: parent.height
        spacing: 12

        Text {
            objectName: "weekdayEmpty"
            visible: root.empty
            text: "No spending in this period."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
        }

        Text {
            objectName: "weekdaySentence"
            visible: !root.empty
            textFormat: Text.StyledText
            text: "You spend most on <b>" + root.model.peakDayName + "</b> · weekends are " + root.model.weekendPercent + "% of spending"
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        BarChart {
            id: bars

            objectName: "weekdayChart"
            visible: !root.empty
            interactive: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 170
            Layout.preferredHeight: 170
            values: root.model.weekdayValues
            slotColors: [0, 1, 2, 3, 4, 5, 6].map(i => i === root.model.weekdayPeak ? Theme.expense
                                                     : i >= 5 ? Theme.accent
                                                     : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.55))
            tracks: BarChart.AllTracks
            headroom: 1.2
            showGrid: false
            duration: 150
            labels: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
            emphasizedLabel: root.model.weekdayPeak
            boldSelectedLabel: false

            ChartTooltip {
                anchor: bars.readoutAnchor
                lines: bars.readoutIndex >= 0 ? root.model.weekdayReadouts[bars.readoutIndex].split("\n") : []
            }
        }
    }
}
