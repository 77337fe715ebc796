// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The primary action: a filled, rounded button in the primary colour (or `fill`).
Button {
    id: root

    property color fill: Theme.primary
    property color ink: Theme.onPrimary
    property string iconName
    // Whether a disabled button fades; a busy button keeps its colour behind the spinner.
    property bool dimWhenDisabled: true

    implicitHeight: 48
    font.family: Theme.bodyFont
    font.pixelSize: 15
    font.weight: Font.Bold
    hoverEnabled: true

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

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
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    FocusRing {
        controlRadius: 14
    }

    background: Rectangle {
        radius: 14
        color: root.enabled || !root.dimWhenDisabled ? root.fill : Qt.rgba(root.fill.r, root.fill.g, root.fill.b, 0.4)
        opacity: root.down ? 0.85 : (root.hovered ? 0.93 : 1)
    }
}
