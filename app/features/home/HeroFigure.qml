// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One figure chip of the hero card: an icon and a label over the amount, white on a light tint.
Rectangle {
    id: root

    property string label
    property string icon
    property real amountMinor: 0
    property string currency: "INR"

    implicitWidth: Math.max(120, chip.implicitWidth + 24)
    implicitHeight: chip.implicitHeight + 16
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.14)
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + amount.Accessible.name

    ColumnLayout {
        id: chip

        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2

        RowLayout {
            spacing: 4

            Icon {
                name: root.icon
                size: 14
                color: Qt.rgba(1, 1, 1, 0.8)
            }

            Text {
                text: root.label
                color: Qt.rgba(1, 1, 1, 0.8)
                font.family: Theme.bodyFont
                font.pixelSize: 12
            }
        }

        AnimatedMoney {
            id: amount

            amountMinor: root.amountMinor
            currency: root.currency
            color: "white"
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
        }
    }
}
