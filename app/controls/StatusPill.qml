// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A small, fully rounded status: an icon and a word on a light tint of its tone.
Rectangle {
    id: root

    property string text
    property string icon: "check_circle"
    property color tone: Theme.income
    // The row's own status is a little larger than a field's.
    property bool large: false

    implicitWidth: row.implicitWidth + (large ? 20 : 14)
    implicitHeight: large ? 26 : 20
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: root.large ? 5 : 4

        Icon {
            name: root.icon
            filled: true
            size: root.large ? 15 : 13
            color: root.tone
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            text: root.text
            color: root.tone
            font.family: Theme.bodyFont
            font.pixelSize: root.large ? 12.5 : 11
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
