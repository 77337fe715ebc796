// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Marks a budget that holds for the shown month only.
Rectangle {
    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    radius: 8
    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.2 : 0.1)

    Text {
        id: label

        anchors.centerIn: parent
        text: "This month only"
        color: Theme.primary
        font.family: Theme.bodyFont
        font.pixelSize: 11
        font.weight: Font.Bold
    }
}
