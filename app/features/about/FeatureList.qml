// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A card of short lines, each after a check mark in the primary colour.
SurfaceCard {
    id: root

    property var lines: []

    padding: 20
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 14

        Repeater {
            model: root.lines

            RowLayout {
                required property string modelData

                spacing: 12
                Layout.fillWidth: true

                Icon {
                    name: "check_circle"
                    filled: true
                    size: 22
                    color: Theme.primary
                    Layout.alignment: Qt.AlignTop
                }

                Text {
                    text: modelData
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    lineHeight: 1.3
                    wrapMode: Text.Wrap
                    topPadding: 1
                    Layout.fillWidth: true
                }
            }
        }
    }
}
