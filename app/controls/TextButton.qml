// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A low-emphasis action: text in the primary colour that tints on hover.
Button {
    id: root

    property string iconName
    property color ink: Theme.primary

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    font.family: Theme.bodyFont
    font.pixelSize: 14
    font.weight: Font.Bold
    hoverEnabled: true

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 18
                color: label.color
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                id: label

                text: root.text
                font: root.font
                color: root.enabled ? root.ink : Theme.onSurfaceVariant
                opacity: root.enabled ? 1 : 0.6
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    FocusRing {
        controlRadius: 12
    }

    background: Rectangle {
        radius: 12
        color: root.hovered && root.enabled ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.08) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.primary
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
