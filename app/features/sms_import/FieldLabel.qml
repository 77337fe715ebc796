// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A field's name in small capitals and how the field was filled, as a pill.
Row {
    id: root

    property string label
    property string status
    // Found statuses show a check in the income colour, missing ones a warning.
    property bool found: true

    spacing: 8

    Text {
        text: root.label.toUpperCase()
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.6
        anchors.verticalCenter: parent.verticalCenter
    }

    StatusPill {
        text: root.status
        icon: root.found ? "check_circle" : "error_outline"
        tone: root.found ? Theme.income : Theme.warning
        anchors.verticalCenter: parent.verticalCenter
    }
}
