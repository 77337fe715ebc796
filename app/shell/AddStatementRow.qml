// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The add menu's second wide row, quieter than the message row: import a statement file.
AbstractButton {
    id: root

    property string detail
    property string iconName

    implicitHeight: 64
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: detail

    FocusRing {
        controlRadius: 18
    }

    background: Rectangle {
        radius: 18
        color: root.hovered ? Theme.surfaceContainerHigh : Theme.surface
        border.color: Theme.outlineVariant
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            width: 40
            height: 40
            radius: 12
            color: Theme.primaryContainer
            Layout.leftMargin: 2

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 22
                color: Theme.onPrimaryContainer
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.text
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: root.detail
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Icon {
            name: "chevron_right"
            size: 24
            color: Theme.onSurfaceVariant
        }
    }
    leftPadding: 14
    rightPadding: 12

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
