// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One figure of the summary panel: a tinted icon, the label and the amount.
Rectangle {
    id: root

    property string label
    property string amount
    property string icon
    property color tone: Theme.primary

    implicitHeight: 92
    radius: 16
    color: Theme.surface
    border.color: Theme.border
    border.width: 1

    ColumnLayout {
        anchors { fill: parent; margins: 14 }
        spacing: 6

        RowLayout {
            spacing: 8

            Rectangle {
                width: 28
                height: 28
                radius: 14
                color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.14)

                Icon {
                    anchors.centerIn: parent
                    name: root.icon
                    size: 16
                    color: root.tone
                }
            }

            Text {
                text: root.label
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }

        Text {
            text: root.amount
            color: root.tone
            font.family: Theme.bodyFont
            font.pixelSize: 18
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            Layout.fillWidth: true
        }
    }
}
