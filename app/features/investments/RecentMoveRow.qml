// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One investment move as a transaction tile: the category badge, the merchant, the category
// and time, and the signed amount in its type's colour. Opens the move for editing.
AbstractButton {
    id: root

    // {merchant, detail, amount, tone, icon, color}.
    required property var move
    property bool firstRow: false

    implicitHeight: 64
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: move.merchant + ", " + move.amount

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 12
        color: root.hovered ? Theme.surfaceContainerHighest : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.primary

        Divider {
            visible: !root.firstRow
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 12; rightMargin: 12 }
        }
    }

    contentItem: RowLayout {
        spacing: 12

        ToneCircle {
            icon: root.move.icon
            tone: root.move.color
            size: 40
            Layout.leftMargin: 6
        }

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true

            Text {
                text: root.move.merchant
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }

            Text {
                text: root.move.detail
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }

        Text {
            text: root.move.amount
            color: Theme[root.move.tone]
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
            Layout.rightMargin: 8
        }
    }
}
