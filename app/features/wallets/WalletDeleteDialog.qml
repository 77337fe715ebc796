// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// Asks before a wallet and everything in it is deleted; there is no undo.
Dialog {
    id: root

    property string heading
    property string message

    objectName: "walletDeleteDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 48 : 420)
    modal: true
    // Takes the keyboard, so Escape closes this dialog and not the sheet below it.
    focus: true
    padding: 24

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 12

        Icon {
            name: "delete_forever"
            size: 28
            color: Theme.expense
        }

        Text {
            text: root.heading
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Text {
            text: root.message
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            lineHeight: 1.3
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignRight

            TextButton {
                text: "Cancel"
                onClicked: root.reject()
            }

            TextButton {
                text: "Delete"
                ink: Theme.expense
                onClicked: root.accept()
            }
        }
    }
}
