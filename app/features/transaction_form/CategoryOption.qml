// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A category as the form shows it: its icon on a soft tint of its colour, then its label.
Row {
    id: root

    property string label
    property string iconName
    property color tone: Theme.primary

    spacing: 12

    Rectangle {
        width: 32
        height: 32
        radius: 16
        color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.16)
        anchors.verticalCenter: parent.verticalCenter

        Icon {
            anchors.centerIn: parent
            name: root.iconName
            size: 18
            color: root.tone
        }
    }

    Text {
        text: root.label
        color: Theme.onSurface
        font.family: Theme.bodyFont
        font.pixelSize: 15
        anchors.verticalCenter: parent.verticalCenter
    }
}
