// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Where the money went: the period's spending per category as a pie or bars, or the last six
// months as lines, flat or as a small 3D scene to turn; chips hide and show categories and a
// read-out names what is tapped. Reads the active wallet itself; give it the period.
SurfaceCard {
    id: root

    property periodSelection period
    readonly property ExplorerModel model: explorer
    // The selected slice or bar, if any.
    readonly property var selectedItem: explorer.kind !== 2 && explorer.selectedIndex >= 0
                                        && explorer.selectedIndex < explorer.items.length
                                        ? explorer.items[explorer.selectedIndex] : null

    implicitHeight: body.implicitHeight + 2 * padding

    ExplorerModel {
        id: explorer

        objectName: "explorerModel"
        period: root.period
    }

    // Given more height than it needs (beside a taller card), the chart area takes the rest.
    ColumnLayout {
        id: body

        width: parent.width
        height: parent.height
        spacing: 12

        SegmentedSwitch {
            objectName: "explorerKinds"
            Layout.fillWidth: true
            options: [{ label: "Pie", icon: "pie_chart" }, { label: "Bar", icon: "bar_chart" },
                      { label: "Line", icon: "show_chart" }]
            current: explorer.kind
            onPicked: index => explorer.kind = index
        }

        Item {
            id: area

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: explorer.threeD ? 440 : 240
            Layout.preferredHeight: Layout.minimumHeight

            Text {
                anchors.centerIn: parent
                visible: explorer.empty
                text: "Nothing to chart for this selection."
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
            }

            RingChart {
                id: ring

                objectName: "explorerPie"
                visible: !explorer.empty && !explorer.threeD && explorer.kind === 0
                interactive: visible
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
                values: explorer.items.map(item => item.amount)
                colors: explorer.items.map(item => item.color)
                fadeOthers: true
                selectedIndex: root.selectedItem ? explorer.selectedIndex : -1
                onTapped: explorer.selectItem(selectedIndex)

                Column {
                    anchors.centerIn: parent
                    width: ring.holeRadius * 1.6

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.selectedItem ? root.selectedItem.name : "Spent"
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: MoneyFormat.compact(root.selectedItem ? root.selectedItem.amount : explorer.itemTotal,
                                                  explorer.currency)
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 20
                        font.weight: Font.Bold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                    }
                }
            }

            BarChart {
                objectName: "explorerBars"
                visible: !explorer.empty && !explorer.threeD && explorer.kind === 1
                interactive: visible
                anchors.fill: parent
                values: explorer.items.map(item => item.amount)
                slotColors: explorer.items.map(item => item.color)
                labels: explorer.items.map(item => item.label)
                headroom: 1.15
                tracks: BarChart.AllTracks
                fadeOthers: true
                maxBarWidth: explorer.items.length < 9 ? 30 : 18
                selectedWidthScale: 1.3
                selectedIndex: root.selectedItem ? explorer.selectedIndex : -1
                onTapped: explorer.selectItem(selectedIndex)
            }

            LineChart {
                id: lines

                objectName: "explorerLines"
                visible: !explorer.empty && !explorer.threeD && explorer.kind === 2
                anchors.fill: parent
                series: explorer.series.map(s => s.values)
                colors: explorer.series.map(s => s.color)
                labels: explorer.monthLabels
                headroom: 1.15
                showDots: true
                areas: LineChart.SelectedArea
                areaOpacity: 0.16
                fadeOthers: true
                selectedSeries: explorer.kind === 2 ? explorer.selectedIndex : -1
                selectedPoint: explorer.kind === 2 ? explorer.selectedMonth : -1

                TapHandler {
                    onTapped: point => explorer.tapLine(point.position.x, point.position.y, lines.width, lines.height,
                                                        lines.axisTop)
                }
            }

            ExplorerScene {
                objectName: "explorerScene"
                visible: !explorer.empty && explorer.threeD
                interactive: visible
                anchors.fill: parent
                model: explorer
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                visible: explorer.readoutName !== ""
                width: 10
                height: 10
                radius: 5
                color: explorer.readoutColor
            }

            Text {
                visible: explorer.readoutName !== ""
                text: explorer.readoutName
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.Bold
            }

            Text {
                objectName: "explorerReadout"
                Layout.fillWidth: true
                text: explorer.readoutName !== "" ? explorer.readoutDetail : explorer.hint
                color: explorer.readoutName !== "" ? Theme.onSurface : Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                elide: Text.ElideRight
            }

            ToggleChip {
                objectName: "explorer3D"
                label: "3D"
                iconName: "view_in_ar"
                selected: explorer.threeD
                onClicked: explorer.threeD = !explorer.threeD
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: explorer.chips

                delegate: ToggleChip {
                    required property var modelData

                    objectName: "explorerChip-" + modelData.categoryId
                    label: modelData.name
                    dotColor: modelData.color
                    selected: modelData.shown
                    onClicked: explorer.toggleCategory(modelData.categoryId)
                }
            }
        }

        Text {
            text: explorer.footnote
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
        }
    }
}
