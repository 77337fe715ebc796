// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Where sync stands, in words, with "Sync now".
Rectangle {
    id: root

    required property SettingsController controller
    readonly property color tone: [Theme.income, Theme.primary, Theme.warning, Theme.expense][controller.syncTone]

    implicitHeight: row.implicitHeight + 32
    radius: 20
    color: Theme.surface
    border.color: Theme.border

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 14

        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.14)

            Icon {
                anchors.centerIn: parent
                name: root.controller.syncIcon
                color: root.tone
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.controller.syncTitle
                color: Theme.onSurface
                font.pixelSize: 15
                font.weight: Font.Bold
            }

            Text {
                text: root.controller.syncDetail
                color: Theme.onSurfaceVariant
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        HelpIconButton {
            topic: HelpTopic.Sync
        }

        TextButton {
            text: "Sync now"
            enabled: !root.controller.syncing
            onClicked: App.sync.syncNow()
        }
    }
}
