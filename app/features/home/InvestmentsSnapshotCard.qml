// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Investments": what was set aside this month, this year and in all, over a strip of the last
// twelve months. Opens the investments page.
ColumnLayout {
    id: root

    // HomeModel.investments: {currency, month, year, total, bars: [{height, filled}]}.
    property var investments: ({})

    signal opened

    objectName: "investmentsSnapshot"
    spacing: 10

    // A small label over a bold amount.
    component InvestmentFigure: Column {
        property string label
        property string value

        spacing: 2

        Text {
            width: parent.width
            text: parent.label
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
            elide: Text.ElideRight
        }

        Text {
            width: parent.width
            text: parent.value
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
    }

    SectionHeader {
        title: "Investments"
        Layout.fillWidth: true

        TextButton {
            objectName: "investmentsDetails"
            text: "Details"
            focusPolicy: Qt.StrongFocus
            onClicked: root.opened()
        }
    }

    SurfaceCard {
        tappable: true
        padding: 16
        implicitHeight: body.implicitHeight + 2 * padding
        Accessible.name: "Investments"
        Layout.fillWidth: true
        onClicked: root.opened()

        ColumnLayout {
            id: body

            width: parent.width
            spacing: 12

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Icon {
                    name: "savings"
                    size: 18
                    color: Theme.onSurfaceVariant
                }

                Text {
                    text: "Money set aside, kept out of spending"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            Row {
                id: figures

                readonly property real columnWidth: (width - 2 * spacing) / 3

                spacing: 12
                Layout.fillWidth: true

                InvestmentFigure {
                    width: figures.columnWidth
                    label: "Month so far"
                    value: root.investments.month || ""
                }

                InvestmentFigure {
                    width: figures.columnWidth
                    label: "Year so far"
                    value: root.investments.year || ""
                }

                InvestmentFigure {
                    width: figures.columnWidth
                    label: "Total"
                    value: root.investments.total || ""
                }
            }

            Row {
                id: strip

                readonly property var bars: root.investments.bars || []

                objectName: "investmentBars"
                height: 40
                spacing: 4
                Layout.fillWidth: true
                Layout.preferredHeight: height

                Repeater {
                    model: strip.bars

                    Item {
                        required property var modelData

                        width: strip.bars.length > 0 ? (strip.width - (strip.bars.length - 1) * strip.spacing) / strip.bars.length : 0
                        height: strip.height

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: Math.max(2, parent.height * modelData.height)
                            radius: Math.min(3, width / 2)
                            color: modelData.filled ? "#059669" : Theme.surfaceMuted
                        }
                    }
                }
            }

            Text {
                text: "Last 12 months"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
            }
        }
    }
}
