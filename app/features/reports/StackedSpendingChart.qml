// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Spending per bucket stacked by category (the model's stackedChartData): a tap selects a bar
// and reads it out under the chart; otherwise a legend of the named categories. Too many
// buckets for the width scroll sideways, opening at the newest end.
ColumnLayout {
    id: root

    property var chart: ({})
    property string currency: "INR"
    readonly property int count: chart.values ? chart.values.length : 0
    readonly property bool empty: !(chart.largest > 0)
    readonly property color otherColor: Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b, 0.45)
    readonly property alias selectedIndex: bars.selectedIndex

    spacing: 12

    // A new set of buckets leaves nothing selected.
    onCountChanged: bars.selectedIndex = -1

    Item {
        objectName: "stackedEmpty"
        visible: root.empty
        Layout.fillWidth: true
        Layout.preferredHeight: 220

        Text {
            anchors.centerIn: parent
            text: "No spending to chart in this period."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
        }
    }

    Flickable {
        id: scroller

        readonly property real needed: root.count * 9 + 46

        visible: !root.empty
        clip: true
        contentWidth: Math.max(width, needed)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        onContentWidthChanged: contentX = Math.max(0, contentWidth - width)
        onWidthChanged: contentX = Math.max(0, contentWidth - width)

        BarChart {
            id: bars

            objectName: "stackedChart"
            width: scroller.contentWidth
            height: scroller.height
            interactive: true
            stacked: true
            values: root.chart.values || []
            colors: (root.chart.colors || []).concat(root.chart.folded ? [root.otherColor] : [])
            headroom: 1.15
            tracks: BarChart.SelectedTrack
            fadeOthers: true
            fadeOpacity: 0.35
            barWidth: Math.max(4, Math.min(34, width / Math.max(1, root.count) * 0.62))
            // The chart keeps the corners within half a bar on its own.
            cornerRadius: 6
            labels: root.chart.labels || []
            labelEvery: root.chart.labelStep || 1
            labelFromEnd: true
            tickLabels: ticks.map(t => MoneyFormat.axisTick(Math.round(t), root.currency))
        }
    }

    ChartLegend {
        visible: !root.empty && bars.selectedIndex < 0
        entries: (root.chart.legend || []).concat(root.chart.folded ? [{ label: "Other categories", color: root.otherColor }] : [])
        Layout.fillWidth: true
    }

    Rectangle {
        id: readout

        readonly property var entry: bars.selectedIndex >= 0 && root.chart.readouts ? root.chart.readouts[bars.selectedIndex] : null

        objectName: "stackedReadout"
        visible: !root.empty && entry !== null && entry !== undefined
        radius: 12
        color: Theme.surfaceMuted
        implicitHeight: readoutColumn.implicitHeight + 20
        Layout.fillWidth: true

        ColumnLayout {
            id: readoutColumn

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 6

            RowLayout {
                Layout.fillWidth: true

                Text {
                    text: readout.entry ? readout.entry.title : ""
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    Layout.fillWidth: true
                }

                Text {
                    text: readout.entry ? readout.entry.total : ""
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }

            Repeater {
                model: readout.entry ? readout.entry.lines : []

                RowLayout {
                    required property var modelData

                    spacing: 8
                    Layout.fillWidth: true

                    Rectangle {
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: modelData.other ? root.otherColor : modelData.color
                    }

                    Text {
                        text: modelData.name
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }

                    Text {
                        text: modelData.amount
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
