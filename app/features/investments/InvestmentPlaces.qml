// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Where it goes": each destination with its number of moves and amount over a bar of its share.
ColumnLayout {
    id: root

    required property var places
    required property color green

    spacing: 10

    SectionHeader {
        title: "Where it goes"
        Layout.fillWidth: true
        Layout.topMargin: 6
    }

    SurfaceCard {
        objectName: "investmentPlaces"
        padding: 18
        Layout.fillWidth: true
        Layout.preferredHeight: placeColumn.implicitHeight + 2 * padding

        ColumnLayout {
            id: placeColumn

            width: parent.width
            spacing: 16

            Repeater {
                model: root.places

                ColumnLayout {
                    required property var modelData

                    spacing: 8
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 12
                        Layout.fillWidth: true

                        Text {
                            text: modelData.name
                            color: Theme.onSurface
                            font.family: Theme.bodyFont
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Layout.fillWidth: true
                        }

                        Text {
                            text: modelData.detail
                            color: Theme.onSurfaceVariant
                            font.family: Theme.bodyFont
                            font.pixelSize: 13
                        }
                    }

                    ThinBar {
                        objectName: "placeBar"
                        fraction: modelData.share
                        color: root.green
                        Layout.fillWidth: true
                        Layout.preferredHeight: 6
                    }
                }
            }
        }
    }
}
