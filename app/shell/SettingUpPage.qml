// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Shown while the first sync creates or fetches the wallets of a new sign-in; when the service
// cannot be reached it says so and offers to try again or to sign out.
Item {
    id: root

    readonly property bool unreachable: App.sync.state === SyncStatus.Offline || App.sync.state === SyncStatus.Error

    AppBackdrop {
        anchors.fill: parent
        pageColor: Theme.background
        primary: Theme.primary
        accent: Theme.accent
        dark: Theme.dark
        Accessible.ignored: true
    }

    Item {
        anchors { fill: parent; margins: 32 }

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width, 420)
            spacing: 16
            visible: !root.unreachable

            BusyIndicator {
                running: !root.unreachable
                palette.dark: Theme.primary
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
            }

            Text {
                text: "Setting up your account…"
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 20
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width, 420)
            spacing: 12
            visible: root.unreachable

            Rectangle {
                width: 88
                height: 88
                radius: 44
                color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, Theme.dark ? 0.16 : 0.12)
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 8

                Icon {
                    anchors.centerIn: parent
                    name: "cloud_off"
                    size: 48
                    color: Theme.warning
                }
            }

            Text {
                text: "Can’t reach the server"
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 22
                font.weight: Font.Bold
                font.letterSpacing: -0.4
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Text {
                text: App.sync.lastError
                visible: text !== ""
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
                lineHeight: 1.35
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            FilledButton {
                text: "Try again"
                iconName: "refresh"
                Layout.topMargin: 12
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 240
                onClicked: App.sync.syncNow()
            }

            TextButton {
                text: "Sign out"
                Layout.alignment: Qt.AlignHCenter
                onClicked: App.signOut(true)
            }
        }
    }
}
