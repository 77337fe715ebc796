// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Each category's spending in the period against the period before: the totals with their
// change, then one row per category with both amounts as thin bars and a change badge.
SurfaceCard {
    id: root

    property alias period: comparison.period
    readonly property alias model: comparison
    readonly property int collapsedRows: 8
    readonly property color before: Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b, 0.35)

    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding

    CategoryComparisonModel {
        id: comparison
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        Text {
            objectName: "comparisonAllTime"
            visible: !comparison.comparable
            text: "Pick a period (such as This month) to compare it with the one before."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Text {
            visible: comparison.comparable
            text: comparison.heading
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        RowLayout {
            visible: comparison.comparable
            spacing: 12
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Text {
                    text: comparison.currentTotal
                    color: Theme.onSurface
                    font.family: Theme.displayFont
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    Layout.fillWidth: true
                }

                Text {
                    text: comparison.previousTotal
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                }
            }

            ChangeBadge {
                objectName: "comparisonTotalBadge"
                badge: comparison.badge
                large: true
            }
        }

        ChartLegend {
            visible: comparison.comparable && comparison.rows.length > 0
            entries: [{ label: "This period", color: Theme.primary }, { label: "Before", color: root.before }]
            Layout.fillWidth: true
        }

        Text {
            objectName: "comparisonEmpty"
            visible: comparison.comparable && comparison.rows.length === 0
            text: "No spending in either period."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
        }

        Repeater {
            model: comparison.comparable
                   ? comparison.rows.slice(0, comparison.expanded ? comparison.rows.length : root.collapsedRows) : []

            RowLayout {
                required property var modelData

                spacing: 10
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name + ": " + modelData.current + ", before " + modelData.previous + ", " + modelData.badge.text

                Icon {
                    name: modelData.icon
                    size: 20
                    color: modelData.color
                    Layout.alignment: Qt.AlignTop
                }

                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 6
                        Layout.fillWidth: true

                        Text {
                            text: modelData.name
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 13
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }

                        Text {
                            text: modelData.current
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 13
                            font.weight: Font.Bold
                        }

                        Text {
                            text: "/ " + modelData.previous
                            color: Theme.onSurfaceVariant
                            font.family: Theme.bodyFont
                            font.pixelSize: 12
                        }
                    }

                    ThinBar {
                        fraction: modelData.currentFraction
                        color: modelData.color
                        Layout.fillWidth: true
                        Layout.preferredHeight: 6
                    }

                    ThinBar {
                        fraction: modelData.previousFraction
                        color: root.before
                        Layout.fillWidth: true
                        Layout.preferredHeight: 6
                    }
                }

                Item {
                    implicitWidth: 62
                    implicitHeight: badge.implicitHeight
                    Layout.alignment: Qt.AlignVCenter

                    ChangeBadge {
                        id: badge

                        anchors.right: parent.right
                        badge: modelData.badge
                    }
                }
            }
        }

        TextButton {
            objectName: "comparisonShowAll"
            visible: comparison.comparable && comparison.rows.length > root.collapsedRows
            text: comparison.expanded ? "Show less" : "Show all " + comparison.rows.length
            onClicked: comparison.expanded = !comparison.expanded
        }
    }
}
