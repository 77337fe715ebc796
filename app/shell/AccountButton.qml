// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The user's photo, or their initials on a tinted circle; opens the account and settings.
AbstractButton {
    id: root

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.name: "Account and settings"
    ToolTip.visible: hovered && visible
    ToolTip.delay: 500
    ToolTip.text: "Account and settings"

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    FocusRing {
        controlRadius: 20
    }

    background: Rectangle {
        radius: 20
        color: Theme.primaryContainer
        border.width: root.hovered ? 2 : 1
        border.color: root.hovered ? Theme.primary : Theme.border
    }

    contentItem: Item {
        AvatarImage {
            id: photo

            anchors.fill: parent
            anchors.margins: 1
            source: App.session.avatarSource
        }

        Text {
            anchors.centerIn: parent
            visible: !photo.ready
            text: App.session.initials
            color: Theme.onPrimaryContainer
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
        }

        Icon {
            anchors.centerIn: parent
            visible: !photo.ready && App.session.initials === ""
            name: "person"
            size: 22
            color: Theme.onPrimaryContainer
        }
    }
}
