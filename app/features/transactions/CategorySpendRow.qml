// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A category's share of the spending: icon, label, amount and a bar relative to the largest.
ColumnLayout {
    id: root

    property string label
    property string icon
    property color tint
    property string amount
    property real share: 0

    spacing: 6

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        Rectangle {
            width: 30
            height: 30
            radius: 15
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.16)

            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 17
                color: root.tint
            }
        }

        Text {
            text: root.label
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        Text {
            text: root.amount
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        height: 6
        radius: 3
        color: Theme.surfaceContainerHigh
        Layout.fillWidth: true
        Layout.leftMargin: 40

        Rectangle {
            width: Math.max(6, parent.width * root.share)
            height: parent.height
            radius: 3
            color: root.tint
        }
    }
}
