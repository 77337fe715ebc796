// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A change from one amount to another as a tinted pill ({text, tone} from the model):
// more spent in the expense colour, less in the income colour, "New" as a warning.
Rectangle {
    id: root

    property var badge: ({ text: "—", tone: "muted" })
    property bool large: false
    readonly property color ink: badge.tone === "up" ? Theme.expense
                               : badge.tone === "down" ? Theme.income
                               : badge.tone === "fresh" ? Theme.warning
                               : Theme.onSurfaceVariant

    implicitWidth: label.implicitWidth + (large ? 20 : 12)
    implicitHeight: label.implicitHeight + (large ? 10 : 6)
    radius: height / 2
    color: Qt.rgba(ink.r, ink.g, ink.b, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: badge.text

    Text {
        id: label

        anchors.centerIn: parent
        text: root.badge.text
        color: root.ink
        font.family: Theme.bodyFont
        font.pixelSize: root.large ? 14 : 11
        font.weight: Font.Bold
    }
}
