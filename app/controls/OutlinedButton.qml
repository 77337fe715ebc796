// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A secondary action: outlined in the theme's outline colour, or in `ink` when it is set
// (a destructive action outlined in the expense colour).
Button {
    id: root

    property string iconName
    property color ink: Theme.primary
    property bool inkOutline: false

    implicitHeight: 48
    font.family: Theme.bodyFont
    font.pixelSize: 15
    font.weight: Font.DemiBold
    hoverEnabled: true

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 20
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: root.text
                font: root.font
                color: root.enabled ? root.ink : Theme.onSurfaceVariant
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: 14
        color: root.hovered ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.06) : "transparent"
        border.color: root.inkOutline ? root.ink : Theme.outline
        border.width: 1
    }
}
