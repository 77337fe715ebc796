// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The product mark beside "Kovani." in white and the tag line in dimmed white capitals, for the
// blue backdrop of the sign-in screens.
Row {
    id: root

    property real markSize: 48
    property real nameSize: 24

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: "Kovani"

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.markSize + 6
        height: width
        radius: width * 0.28
        color: Qt.rgba(1, 1, 1, 0.14)
        border.color: Qt.rgba(1, 1, 1, 0.22)

        KovaniMark {
            anchors.centerIn: parent
            size: root.markSize
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        BrandName {
            ink: "white"
            size: root.nameSize
        }

        Text {
            text: "EXPENSE & BUDGET TRACKER"
            color: Qt.rgba(1, 1, 1, 0.62)
            font.family: Theme.bodyFont
            font.pixelSize: Math.max(9, root.nameSize * 0.42)
            font.weight: Font.DemiBold
            font.letterSpacing: 1.6
        }
    }
}
