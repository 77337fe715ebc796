// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The sync state as a pill tinted in the state's colour; a tap syncs now (ignored while a
// sync is running).
AbstractButton {
    id: root

    // Idle, syncing, offline, error: in the order of SyncStatus.State.
    readonly property color tone: [Theme.income, Theme.primary, Theme.warning, Theme.expense][App.sync.state]
    readonly property bool spinning: App.sync.state === SyncStatus.Syncing

    implicitHeight: 36
    implicitWidth: row.implicitWidth + 28
    hoverEnabled: true
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.name: App.sync.tooltip
    ToolTip.visible: hovered && visible
    ToolTip.delay: 400
    ToolTip.text: App.sync.tooltip
    onClicked: App.sync.syncNow()

    HoverHandler {
        cursorShape: App.sync.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    FocusRing {
        controlRadius: root.height / 2
    }

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, (Theme.dark ? 0.16 : 0.10) + (root.hovered && App.sync.tappable ? 0.06 : 0))
        border.color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.35)
        border.width: 1
    }

    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            spacing: 7

            Item {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter

                Icon {
                    anchors.centerIn: parent
                    visible: !root.spinning
                    name: App.sync.icon
                    filled: true
                    size: 18
                    color: root.tone
                }

                BusyIndicator {
                    anchors.centerIn: parent
                    visible: root.spinning
                    running: root.spinning
                    width: 18
                    height: 18
                    padding: 0
                    palette.dark: root.tone
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: App.sync.label
                color: root.tone
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.Bold
            }
        }
    }
}
