// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Insights": a few plain observations about the month, each with its icon in its tone.
ColumnLayout {
    id: root

    // HomeModel.insights: {icon, text, tone}.
    property var insights: []

    objectName: "insightsCard"
    spacing: 10

    SectionHeader {
        title: "Insights"
        Layout.fillWidth: true
    }

    SurfaceCard {
        padding: 0
        implicitHeight: rows.implicitHeight
        Layout.fillWidth: true

        ColumnLayout {
            id: rows

            width: parent.width
            spacing: 0

            Repeater {
                model: root.insights

                ColumnLayout {
                    required property var modelData
                    required property int index

                    spacing: 0
                    Layout.fillWidth: true

                    Divider {
                        visible: index > 0
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        spacing: 12
                        Layout.fillWidth: true
                        Layout.margins: 14

                        Icon {
                            name: modelData.icon
                            size: 22
                            color: Theme[modelData.tone]
                            Layout.alignment: Qt.AlignTop
                        }

                        Text {
                            text: modelData.text
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            lineHeight: 1.2
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
