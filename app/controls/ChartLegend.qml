// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A colour swatch and a label for each entry ({label, color}); entries wrap onto new lines.
Flow {
    id: root

    property var entries: []

    spacing: 16

    Repeater {
        model: root.entries

        Row {
            required property var modelData

            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.label

            Rectangle {
                width: 10
                height: 10
                radius: 3
                color: modelData.color
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: modelData.label
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
